#!/usr/bin/env bash
# Looks at Set as Desktop Background as a user would: Xvfb with openbox and no
# desktop, the program started, Ctrl+B pressed in its console by xdotool, and
# screenshots of the root window taken with ImageMagick's import: one with
# the program's message up, one after OK. Uses the build in build/ (or
# LUMIVANE_BUILD_DIR); run tools/setup-debian.sh first.
#
#   tools/look-background.sh [--size WxH] [--scale FACTOR] [--design FILE.lmv] [OUT-PREFIX]
#
# writes OUT-PREFIX-message.png and OUT-PREFIX.png (default: ./look).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LUMIVANE_BUILD_DIR:-$here/build}"
size=1280x800
scale=1
design=""
prefix=look
while [ $# -gt 0 ]; do
  case "$1" in
    --size) size="$2"; shift 2 ;;
    --scale) scale="$2"; shift 2 ;;
    --design) design="$2"; shift 2 ;;
    *) prefix="$1"; shift ;;
  esac
done

work="$(mktemp -d "${TMPDIR:-/tmp}/lumivane-look.XXXXXX")"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
export HOME="$work" XDG_DATA_HOME="$work/data" QT_SCALE_FACTOR="$scale"
unset WAYLAND_DISPLAY XDG_CURRENT_DESKTOP QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

"$build/lumivane" ${design:+"$design"} >"$work/lumivane.log" 2>&1 &
pids+=($!)
console="$(xdotool search --sync --name 'Lumivane - Console' | head -n 1)"
sleep 1
xdotool windowactivate --sync "$console" key --clearmodifiers ctrl+b
xdotool search --sync --name '^ Lumivane$' >/dev/null
sleep 0.5
import -window root "$prefix-message.png"
xdotool key --clearmodifiers Return
sleep 0.5
import -window root "$prefix.png"
echo "Display $DISPLAY at $size, scale $scale: $prefix-message.png, $prefix.png"
ls "$XDG_DATA_HOME/lumivane/backgrounds/"
