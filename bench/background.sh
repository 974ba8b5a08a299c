#!/usr/bin/env bash
# Times lumivane --set-background end to end on a 3840 × 2160 screen (Xvfb
# with openbox), against lumivane-render making the same picture and against
# `lumivane --help`, the floor of starting and ending the program. Each
# round runs them in turn, so a change of load falls on all alike; the
# medians are printed.
#
# usage: bench/background.sh [RUNS] [DESIGN.lmv]
#   RUNS    timed rounds (default 11), after one untimed round
#   DESIGN  the design to set (default: the start-up design)
#   WAY     root: no desktop, the picture goes to the root window (default);
#           gnome: XDG_CURRENT_DESKTOP=GNOME with a session bus of its own,
#           the picture named in org.gnome.desktop.background through the
#           real gsettings and schemas, stored by GLib's key-file back end
#           in a settings folder of its own
#   BEFORE  another lumivane, run in each round just before this one
#   LUMIVANE_RENDER  the lumivane-render to time (default: build/lumivane-render,
#                    else the first build*/lumivane-render found); lumivane is
#                    the one beside it
#   SIZE    the screen (default 3840x2160)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-11}"
design="${2:-}"
size="${SIZE:-3840x2160}"
way="${WAY:-root}"
if ! [[ "$runs" =~ ^[1-9][0-9]*$ && "$size" =~ ^[1-9][0-9]*x[1-9][0-9]*$ && "$way" =~ ^(root|gnome)$ ]]; then
  echo "usage: [WAY=root|gnome] [BEFORE=LUMIVANE] $0 [RUNS] [DESIGN.lmv]" >&2
  exit 2
fi
source "$here/bench/find_render.sh"
program="$(dirname "$render")/lumivane"
before="${BEFORE:+$(realpath "$BEFORE")}"
set_args=(--set-background)
render_args=(--size "$size")
if [[ -n "$design" ]]; then
  set_args+=("$(realpath "$design")")
  render_args+=(--design "$(realpath "$design")")
fi

work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work"
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 50); do [[ -s "$work/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" HOME="$work" XDG_DATA_HOME="$work/data"
unset WAYLAND_DISPLAY XDG_CURRENT_DESKTOP QT_QPA_PLATFORM QT_SCALE_FACTOR DBUS_SESSION_BUS_ADDRESS
if [[ "$way" == gnome ]]; then
  export XDG_CURRENT_DESKTOP=GNOME GSETTINGS_BACKEND=keyfile XDG_CONFIG_HOME="$work/config"
  dbus-daemon --session --nofork --nopidfile --print-address=4 4>"$work/bus" >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 50); do [[ -s "$work/bus" ]] && break; sleep 0.1; done
  export DBUS_SESSION_BUS_ADDRESS="$(head -n1 "$work/bus")"
fi
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
sleep 1

timed() {  # timed FILE COMMAND...: the wall time in ms appended to FILE; a failure ends the bench
  local file="$1" start end
  shift
  start=$EPOCHREALTIME
  if ! "$@" >/dev/null 2>"$work/err"; then
    echo "failed: $* ($(cat "$work/err"))" >&2
    exit 1
  fi
  end=$EPOCHREALTIME
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.1f\n", (e - s) * 1000 }' >>"$file"
}
echo "way: $way; load before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
for ((i = -1; i < runs; i++)); do
  target=set.ms earlier=before.ms renderer=render.ms floor=help.ms
  if ((i < 0)); then target=/dev/null earlier=/dev/null renderer=/dev/null floor=/dev/null; fi
  if [[ -n "$before" ]]; then timed "$earlier" "$before" "${set_args[@]}"; fi
  timed "$target" "$program" "${set_args[@]}"
  timed "$renderer" "$render" "${render_args[@]}" picture.png
  timed "$floor" "$program" --help
done
echo "load after:  $(cut -d' ' -f1-3 /proc/loadavg)"
if [[ "$way" == gnome ]]; then
  echo "picture-uri: $(gsettings get org.gnome.desktop.background picture-uri)"
fi
median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
if [[ -n "$before" ]]; then
  printf '%-40s median %7.1f ms wall\n' "$before --set-background:" "$(median before.ms)"
fi
printf '%-40s median %7.1f ms wall\n' "lumivane --set-background at $size:" "$(median set.ms)" \
  "lumivane-render --size $size:" "$(median render.ms)" "lumivane --help (start, exit):" "$(median help.ms)"
