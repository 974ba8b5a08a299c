#!/usr/bin/env bash
# Looks at the Designs window as a user would: Xvfb with openbox, the
# program started, Ctrl+G pressed in its console by xdotool, and
# screenshots taken with ImageMagick's import once the thumbnails are in:
# the whole screen and the Designs window alone. Uses the build in build/
# (or LUMIVANE_BUILD_DIR); run tools/setup-debian.sh first.
#
#   tools/look-designs.sh [--size WxH] [--scale FACTOR] [--designs FOLDER] [OUT-PREFIX]
#
# FOLDER's designs stand in for the built-in ones (through XDG_DATA_DIRS);
# writes OUT-PREFIX.png and OUT-PREFIX-window.png (default: ./look-designs).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LUMIVANE_BUILD_DIR:-$here/build}"
size=1280x800
scale=1
designs=""
prefix=look-designs
while [ $# -gt 0 ]; do
  case "$1" in
    --size) size="$2"; shift 2 ;;
    --scale) scale="$2"; shift 2 ;;
    --designs) designs="$(cd "$2" && pwd)"; shift 2 ;;
    *) prefix="$1"; shift ;;
  esac
done

work="$(mktemp -d "${TMPDIR:-/tmp}/lumivane-look.XXXXXX")"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  [ -n "${KEEP_WORK:-}" ] || rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
export HOME="$work" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" QT_SCALE_FACTOR="$scale"
if [ -n "$designs" ]; then
  mkdir -p "$work/share/lumivane"
  ln -s "$designs" "$work/share/lumivane/designs"
  export XDG_DATA_DIRS="$work/share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
fi
unset WAYLAND_DISPLAY XDG_CURRENT_DESKTOP QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
# openbox is ready once it names itself on the root window.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
sleep 0.5

"$build/lumivane" >"$work/lumivane.log" 2>&1 &
pids+=($!)
console="$(xdotool search --sync --name 'Lumivane - Console' | head -n 1)"
sleep 1
xdotool windowactivate --sync "$console" key --clearmodifiers ctrl+g
window="$(xdotool search --sync --name 'Lumivane - Designs' | head -n 1)"
# The thumbnails come on their own thread: a moment for all of them.
sleep 3
import -window root "$prefix.png"
import -window "$window" "$prefix-window.png"
echo "Display $DISPLAY at $size, scale $scale: $prefix.png, $prefix-window.png"
