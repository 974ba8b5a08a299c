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

source "$here/tools/virtual-screen.sh"
start_virtual_screen "$size"
export QT_SCALE_FACTOR="$scale"
if [ -n "$designs" ]; then
  mkdir -p "$work/share/lumivane"
  ln -s "$designs" "$work/share/lumivane/designs"
  export XDG_DATA_DIRS="$work/share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
fi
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
