#!/usr/bin/env bash
# Times lumivane-render writing a 3840x2160 BMP and PNG, whole process, for
# the start-up design, tests/design/data/sampler.lmv and one design of each
# of the twelve patterns, and prints for each the medians, the PNG's share
# of the BMP's time (aim: at most 1.5) and the PNG's size. With BEFORE set
# to another build's lumivane-render, that build runs alternating with this
# one, run for run, and its figures and PNG sizes stand beside (aim: each
# PNG at most 10 % larger than before's); the two builds' PNGs are checked
# with pngcheck and compared pixel for pixel (ImageMagick's compare).
#
# The pattern designs: pattern K, slant 3, mid position 10, one tile for
# the even patterns and 3 x 2 for the odd ones, rainbow colours on for
# patterns 2, 3, 6, 7, 10 and 11; no texts, no borders. Beside the start-up
# design runs the floor of bench/compare_render.sh (cp of a file of the
# bitmap's size), and each build's BMP is given as times it (aim: 1.3).
#
# usage: bench/png_designs.sh [RUNS]     (default 5 runs of each)
#   LUMIVANE_RENDER  the lumivane-render to time (as bench/compare_render.sh finds it)
#   BEFORE           another lumivane-render to time alongside, or none
# Pin it to cores of its own for steadier figures: taskset -c 2,3 bench/png_designs.sh
set -euo pipefail
export LC_ALL=C

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-5}"
if ! [[ "$runs" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 [RUNS]" >&2
  exit 2
fi
size=3840x2160
source "$here/bench/find_render.sh"
source "$here/tools/design-bytes.sh"
before="${BEFORE:-}"
[[ -z "$before" ]] || before="$(realpath "$before")"
for tool in pngcheck compare; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: bash tools/setup-debian.sh installs it" >&2; exit 1; }
done

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
timer="$work/run_timer"
c++ -O2 -o "$timer" "$here/bench/RunTimer.cpp"
export QT_QPA_PLATFORM=offscreen

for k in $(seq 0 11); do
  tiles="1 1"; [ $((k % 2)) -eq 1 ] && tiles="3 2"
  rainbow=0; [ $((k % 4)) -ge 2 ] && rainbow=1
  {
    # shellcheck disable=SC2086  # the tiles are two fields
    design_start 324 164 "$k" 1 3 10 $tiles "$rainbow"
    for _ in $(seq 16); do text_item "" "Arial" 18 0 0 0 0 0 0 0 40 4; done
    for _ in 0 1 2 3; do border 0 0 0 0; done
  } >"pattern-$k.lmv"
done
designs=(startup sampler $(seq -f "pattern-%g" 0 11))
floor="" floor_line=""
design_args() {
  case "$1" in
    startup) ;;
    sampler) echo --design "$here/tests/design/data/sampler.lmv" ;;
    *) echo --design "$work/$1.lmv" ;;
  esac
}
builds=(after); [[ -n "$before" ]] && builds=(before after)
render_of() { if [[ "$1" == before ]]; then echo "$before"; else echo "$render"; fi; }

run_ms() {
  sync
  "$timer" "$work/time" "$@" >/dev/null 2>"$work/err" || { echo "failed: $*" >&2; cat "$work/err" >&2; exit 1; }
  cut -d' ' -f1 "$work/time"
}
median() {
  sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg); $runs runs of each, alternating"
printf '%-11s' design
for b in "${builds[@]}"; do printf ' | %-6s BMP ms  PNG ms  PNG/BMP  PNG bytes' "$b"; done
[[ -n "$before" ]] && printf ' | size after/before  pixels'
echo
for d in "${designs[@]}"; do
  # shellcheck disable=SC2207
  args=($(design_args "$d"))
  for b in "${builds[@]}"; do
    for f in bmp png; do
      run_ms "$(render_of "$b")" "${args[@]}" --size "$size" "$b.$f" >/dev/null  # once untimed
      : >"$b.$f.ms"
    done
  done
  # Beside the start-up design, the floor under any bitmap writer, as
  # bench/compare_render.sh takes it: cp of a file of the bitmap's size,
  # in the page cache, over its copy before.
  if [[ "$d" == startup ]]; then
    cp after.bmp same-size.bmp
    cat same-size.bmp >/dev/null
    run_ms cp same-size.bmp copy.bmp >/dev/null
    : >floor.ms
  fi
  for ((i = 0; i < runs; i++)); do
    for b in "${builds[@]}"; do
      for f in bmp png; do run_ms "$(render_of "$b")" "${args[@]}" --size "$size" "$b.$f" >>"$b.$f.ms"; done
    done
    [[ "$d" != startup ]] || run_ms cp same-size.bmp copy.bmp >>floor.ms
  done
  if [[ "$d" == startup ]]; then
    floor=$(median <floor.ms)
    for b in "${builds[@]}"; do floor_line+="$b BMP $(awk -v m="$(median <"$b.bmp.ms")" -v f="$floor" 'BEGIN { printf "%.2f", m / f }') times it; "; done
  fi
  printf '%-11s' "$d"
  for b in "${builds[@]}"; do
    pngcheck -q "$b.png" >/dev/null || { echo "pngcheck failed on $d ($b)" >&2; exit 1; }
    bmp=$(median <"$b.bmp.ms") png=$(median <"$b.png.ms")
    printf ' | %13.1f %7.1f %8.2f %10d' "$bmp" "$png" "$(awk -v p="$png" -v b="$bmp" 'BEGIN { print p / b }')" \
      "$(stat -c %s "$b.png")"
  done
  if [[ -n "$before" ]]; then
    cmp -s before.bmp after.bmp || { echo "the BMPs of $d differ" >&2; exit 1; }
    differ=$(compare -metric AE before.png after.png null: 2>&1 || true)
    printf ' | %18.3f  %s' "$(awk -v a="$(stat -c %s after.png)" -v b="$(stat -c %s before.png)" 'BEGIN { print a / b }')" \
      "$([[ "$differ" == 0 ]] && echo same || echo "DIFFER ($differ)")"
  fi
  echo
done
echo "floor (cp of the start-up BMP's bytes): median $floor ms; $floor_line(aim: at most 1.3)"
echo "load after:  $(cut -d' ' -f1-3 /proc/loadavg)"
