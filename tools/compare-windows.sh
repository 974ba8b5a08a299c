#!/usr/bin/env bash
# Shows the same design in the windows of two builds of Lumivane, each on a
# virtual screen of its own with openbox, and compares the screenshots pixel
# for pixel: a change that should keep every window as it was shows here
# whether it did.
#
# usage: tools/compare-windows.sh BEFORE_BUILD AFTER_BUILD [FOLDER]
#
# BEFORE_BUILD and AFTER_BUILD are build folders holding `lumivane`. Each
# opens the sample design; the screen is taken with the console, the
# picture window and the colour picker, then with the text dialog, the
# border dialog and the rainbow options opened one after the other from the
# console, and once more at QT_SCALE_FACTOR=2. FOLDER (default: a new
# temporary one) keeps the screenshots. Exits 0 when every pair is the same,
# 1 when any differs (each named), 2 on a usage error. It needs what
# tools/setup-debian.sh installs: Xvfb, openbox, xdotool, xwininfo and ImageMagick.
set -uo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ $# -lt 2 ] || [ ! -x "$1/lumivane" ] || [ ! -x "$2/lumivane" ]; then
  echo "usage: $0 BEFORE_BUILD AFTER_BUILD [FOLDER]" >&2
  exit 2
fi
folder="${3:-$(mktemp -d)}"
mkdir -p "$folder"
design="$here/tests/design/data/sampler.lmv"

# shots BUILD DISPLAY NAME SCALE [STEPS...]: each step is a click "X Y BUTTON"
# at pixels from the console's inner top-left corner.
shots() {
  local build="$1" display="$2" name="$3" scale="$4" home
  shift 4
  home="$(mktemp -d)"
  mkdir -m 700 "$home/run"
  (
    export DISPLAY=":$display" HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
      XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/run"
    Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    local xvfb=$!
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
    openbox >/dev/null 2>&1 &
    local wm=$!
    sleep 1
    QT_SCALE_FACTOR="$scale" QT_QPA_PLATFORM=xcb "$build/lumivane" "$design" >"$folder/$name.log" 2>&1 &
    local program=$!
    local console
    console="$(timeout 20 xdotool search --sync --name "Lumivane - Console" | head -1)"
    sleep 3
    local x y k=1
    x="$(xwininfo -id "$console" | awk '/Absolute upper-left X/ {print $4}')"
    y="$(xwininfo -id "$console" | awk '/Absolute upper-left Y/ {print $4}')"
    import -window root "$folder/$name-$k.png"
    for step in "$@"; do
      read -r dx dy button <<<"$step"
      xdotool mousemove $((x + dx)) $((y + dy)) click "$button"
      sleep 2
      k=$((k + 1))
      import -window root "$folder/$name-$k.png"
    done
    kill "$program" 2>/dev/null; sleep 0.5
    kill "$wm" "$xvfb" 2>/dev/null
    wait 2>/dev/null
  )
  rm -rf "$home"
}

# The text button, the border button and a right click on "Use Rainbow Colors".
steps=("178 11 1" "157 11 1" "15 162 3")
shots "$1" 181 before "1" "${steps[@]}" &
shots "$2" 182 after "1" "${steps[@]}" &
wait
shots "$1" 181 before-2x "2" &
shots "$2" 182 after-2x "2" &
wait

same=0 differ=0
for f in "$folder"/before*.png; do
  name="$(basename "$f")"
  other="$folder/after${name#before}"
  if [ -f "$other" ] && [ "$(compare -metric AE "$f" "$other" /dev/null 2>&1)" = "0" ]; then
    same=$((same + 1))
  else
    differ=$((differ + 1))
    echo "differs: ${name#before-}"
  fi
done
echo "$same screenshots the same, $differ different (in $folder)"
[ "$differ" -eq 0 ] && [ "$same" -gt 0 ]
