#!/usr/bin/env bash
# Renders the same designs with two builds of lumivane-render and compares
# the files byte for byte: a change that should keep every picture as it was
# (a reshaping, a faster writer) shows here whether it did.
#
# usage: tools/compare-pictures.sh [--png-pixels] BEFORE_RENDER AFTER_RENDER [FOLDER]
#
# --png-pixels: PNG files that differ byte for byte count as the same when
# they decode to the same pixels (ImageMagick's compare finds no pixel
# apart) and pngcheck finds them valid: for a change of the PNG writer's
# compression, which may pack the same pixels differently.
#
# The designs: every pattern at mid positions 0, 7 and 20, both
# orientations, rainbow colours off, 1 and 3, one tile and three by two, the
# slants in turn, borders on every fifth design and texts on every seventh
# (432 designs, each drawn at 97 x 61 as a bitmap); then the start-up design
# at 200 x 120 as a PNG and at its window's size as a bitmap, and the sample
# design at its own size, at 640 x 400 on two threads, at 192 dots per inch
# and 648 x 328, and as a 128-pixel thumbnail. FOLDER (default: a new
# temporary one) keeps the designs and both sets of pictures. Exits 0 when
# every file is the same, 1 when any differs (each named), 2 on a usage error.
set -euo pipefail
export LC_ALL=C

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
png_pixels=no
if [ "${1:-}" = --png-pixels ]; then
  png_pixels=yes
  shift
fi
if [ $# -lt 2 ] || [ ! -x "$1" ] || [ ! -x "$2" ]; then
  echo "usage: $0 [--png-pixels] BEFORE_RENDER AFTER_RENDER [FOLDER]" >&2
  exit 2
fi
before="$1" after="$2"
folder="${3:-$(mktemp -d)}"
mkdir -p "$folder/designs" "$folder/before" "$folder/after"

source "$here/tools/design-bytes.sh"

# design PATTERN ORIENTATION SLANT MID REPEAT_X REPEAT_Y RAINBOW TEXTS BORDER_WIDTH
design() {
  local i
  design_start 97 61 "${@:1:7}"
  for i in $(seq 0 15); do
    case "$8:$i" in
      yes:0) text_item "Lumivane" "DejaVu Sans" 14 255 255 255 1 0 0 0 4 4 ;;
      yes:1) text_item $'Two\r\nlines' "Liberation Serif" 9 10 20 30 0 1 1 0 30 20 ;;
      *) text_item "" "Arial" 18 0 0 0 0 0 0 0 40 $((4 + 20 * (i % 8))) ;;
    esac
  done
  for i in 0 1 2 3; do border "$9" $((60 * i)) 128 $((255 - 60 * i)); done
}

n=0
for pattern in $(seq 0 11); do
  for mid in 0 7 20; do
    for orientation in 1 -1; do
      for rainbow in 0 1 3; do
        for tiles in "1 1" "3 2"; do
          slant=$((n % 21 - 10))
          texts=no; [ $((n % 7)) -eq 0 ] && texts=yes
          width=0; [ $((n % 5)) -eq 0 ] && width=$((1 + n % 4))
          # shellcheck disable=SC2086  # the tiles are two fields
          design "$pattern" "$orientation" "$slant" "$mid" $tiles "$rainbow" "$texts" "$width" \
            >"$folder/designs/d$(printf %03d $n).lmv"
          n=$((n + 1))
        done
      done
    done
  done
done

sampler="$here/tests/design/data/sampler.lmv"
render_all() {
  local render="$1" out="$2" f
  for f in "$folder"/designs/*.lmv; do
    "$render" --design "$f" --size 97x61 "$out/$(basename "$f" .lmv).bmp"
  done
  "$render" --size 200x120 "$out/startup-200x120.png"
  "$render" "$out/startup-window.bmp"
  "$render" --design "$sampler" "$out/sampler.bmp"
  "$render" --design "$sampler" --size 640x400 --threads 2 "$out/sampler-640x400.png"
  "$render" --design "$sampler" --dpi 192 --size 648x328 "$out/sampler-192dpi.bmp"
  "$render" --design "$sampler" --thumbnail 128 "$out/sampler-thumbnail.png"
}
render_all "$before" "$folder/before"
render_all "$after" "$folder/after"

same=0 differ=0
for f in "$folder"/before/*; do
  name="$(basename "$f")"
  if cmp -s "$f" "$folder/after/$name"; then
    same=$((same + 1))
  elif [ "$png_pixels" = yes ] && [ "${name##*.}" = png ] && pngcheck -q "$folder/after/$name" >/dev/null &&
    [ "$(compare -metric AE "$f" "$folder/after/$name" null: 2>&1)" = 0 ]; then
    same=$((same + 1))
    echo "same pixels: $name"
  else
    differ=$((differ + 1))
    echo "differs: $name"
  fi
done
echo "$same files the same, $differ different ($n designs; in $folder)"
[ "$differ" -eq 0 ]
