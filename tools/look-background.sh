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

source "$here/tools/virtual-screen.sh"
start_virtual_screen "$size"
export QT_SCALE_FACTOR="$scale"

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
