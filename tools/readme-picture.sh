#!/usr/bin/env bash
# The README's opening picture: the console, the picture window and the
# Designs window with one built-in design opened and another set as the
# desktop's background behind them, on a 1600 x 900 screen with openbox,
# taken by ImageMagick's import and written, 1200 pixels wide, to
# docs/lumivane.png. Uses the build in build/ (or LUMIVANE_BUILD_DIR); run
# tools/setup-debian.sh first.
#
#   tools/readme-picture.sh [DESIGN.lmv [BACKGROUND.lmv [OUT.png]]]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LUMIVANE_BUILD_DIR:-$here/build}"
design="$(realpath "${1:-$here/data/designs/harvest-sunrise.lmv}")"
background="$(realpath "${2:-$here/data/designs/deep-sea-glow.lmv}")"
out="$(realpath -m "${3:-$here/docs/lumivane.png}")"

source "$here/tools/virtual-screen.sh"
start_virtual_screen 1600x900
unset QT_SCALE_FACTOR
# Behind the windows, the desktop's background set by the program.
"$build/lumivane" --set-background "$background" >"$work/background.log"
"$build/lumivane" "$design" >"$work/lumivane.log" 2>&1 &
pids+=($!)
console="$(timeout 20 xdotool search --sync --name 'Lumivane - Console' | head -n 1)"
timeout 20 xdotool search --sync --name '^Color$' >/dev/null
sleep 0.5
# The picture window, at the screen's top left: the toolbar's fifth
# button, reached by Tab.
xdotool windowactivate --sync "$console"
xdotool key --delay 60 Tab Tab Tab Tab Tab space
sleep 0.5
xdotool windowactivate --sync "$console"
xdotool key ctrl+g
designs="$(timeout 20 xdotool search --sync --name 'Lumivane - Designs' | head -n 1)"
sleep 1.5  # the thumbnails come in
xdotool windowmove "$designs" 930 40
xdotool windowmove "$console" 40 520
sleep 0.5
import -window root "$work/shot.png"
convert "$work/shot.png" -resize 1200x "$out"
echo "$out"
