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

work="$(mktemp -d "${TMPDIR:-/tmp}/lumivane-readme.XXXXXX")"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1600x900x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
export HOME="$work" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" XDG_CONFIG_HOME="$work/config"
unset WAYLAND_DISPLAY XDG_CURRENT_DESKTOP QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS QT_SCALE_FACTOR
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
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
