# Sourced by the look scripts: a virtual screen of their own with openbox.
#
#   start_virtual_screen WxH   makes $work (a new temporary folder, removed at
#                              the end with every process in $pids), starts
#                              Xvfb and openbox on it, exports DISPLAY and a
#                              home of its own, and returns once openbox runs
# The caller adds the processes it starts to pids.
start_virtual_screen() {
  work="$(mktemp -d "${TMPDIR:-/tmp}/lumivane-look.XXXXXX")"
  pids=()
  trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; [ -n "${KEEP_WORK:-}" ] || rm -rf "$work"' EXIT
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
  pids+=($!)
  exec 3>&-
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(cat "$work/display")"
  export HOME="$work" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" XDG_CONFIG_HOME="$work/config"
  unset WAYLAND_DISPLAY XDG_CURRENT_DESKTOP QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
  # openbox is ready once it names itself on the root window.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
}
