#!/usr/bin/env bash
# One picture of many designs, each a thumbnail under its name, rendered by
# lumivane-render and put together by ImageMagick's montage.
#
# usage: tools/contact-sheet.sh [--build DIR] [OUT.png]
#        tools/contact-sheet.sh [--build DIR] --random N [--first-seed S] [OUT.png]
#
# The first form shows the built-in designs of data/designs/, named by their
# files, in docs/designs.png unless OUT is given. The second shows N designs
# by chance, named by their seeds (S, S+1, ... with --first-seed; fresh ones
# without), in /tmp/chance.png unless OUT is given. DIR is the build folder
# holding lumivane-render (default: build/).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/build"
random=""
first_seed=""
out=""
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build="$2"; shift 2 ;;
    --random) random="$2"; shift 2 ;;
    --first-seed) first_seed="$2"; shift 2 ;;
    -*) echo "usage: $0 [--build DIR] [--random N [--first-seed S]] [OUT.png]" >&2; exit 2 ;;
    *) out="$1"; shift ;;
  esac
done
render="$build/lumivane-render"
if [ ! -x "$render" ]; then
  echo "$0: no $render: build the project first" >&2
  exit 2
fi
command -v montage > /dev/null || { echo "$0: montage not found (Debian's imagemagick)" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# Each thumbnail is drawn at a wide screen's proportions, at twice the size
# it is shown, then made smaller: the sheet shows what a wallpaper shows.
size=480x270
thumbs=()
if [ -n "$random" ]; then
  out="${out:-/tmp/chance.png}"
  for ((k = 0; k < random; k++)); do
    seed_args=()
    [ -n "$first_seed" ] && seed_args=(--seed $((first_seed + k)))
    seed="$("$render" --random "${seed_args[@]}" --size "$size" "$work/$k.png" | sed -n 's/^seed //p')"
    thumbs+=(-label "seed $seed" "$work/$k.png")
  done
else
  out="${out:-$here/docs/designs.png}"
  for design in "$here"/data/designs/*.lmv; do
    name="$(basename "$design" .lmv)"
    "$render" --design "$design" --size "$size" "$work/$name.png"
    thumbs+=(-label "$name" "$work/$name.png")
  done
fi
columns=6
montage "${thumbs[@]}" -tile "${columns}x" -geometry 240x135+6+6 -pointsize 13 \
  -background '#2b2b2b' -fill '#e8e8e8' -depth 8 -strip "$out"
echo "$out"
