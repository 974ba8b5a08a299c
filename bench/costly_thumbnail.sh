#!/usr/bin/env bash
# The costliest designs found for a thumbnail, each made as a thumbnail
# service makes it (lumivane-render --threads 1 --thumbnail 256, no --size:
# the design's own picture, 2176 x 2176 pixels for the largest window), the
# whole script pinned to one core, each run measured by /usr/bin/time -v.
# A thumbnail must be written within 2 s of the core's time (user and
# system) and 300 MB, or the renderer must give up (exit status 4) and
# write nothing. The designs beyond the bound are
# also drawn as pictures (--size of their own picture, bitmap), to show what
# the bound spares a thumbnail service.
#
# usage: bench/costly_thumbnail.sh [RUNS]
#   RUNS    runs of each (default 3): the median wall time, the most CPU
#           time and memory of them are shown
#   LUMIVANE_RENDER  the lumivane-render to run (default: build/lumivane-render,
#                    else the first build*/lumivane-render found)
#   CORE    the core to run on (default 0)
set -euo pipefail
export LC_ALL=C  # string lengths count bytes

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-3}"
if ! [[ "$runs" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 [RUNS]" >&2
  exit 2
fi
source "$here/bench/find_render.sh"
source "$here/tools/design-bytes.sh"
[ -x /usr/bin/time ] || { echo "/usr/bin/time is missing (apt-get install time)" >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
cores=$(nproc)
taskset -cp "${CORE:-0}" $$ >/dev/null

# --- the designs -------------------------------------------------------------
# The largest window a design can store: 2184 pixels outer, a 2176 x 2176 picture.
side=2184
picture=2176x2176
empty_text() { text_item "" "Arial" 18 0 0 0 0 0 0 0 0 0; }
borders() { local i; for i in 0 1 2 3; do border "$1" 250 250 250; done; }

# Every pattern at the largest window in one tile, and the start-up pattern
# in the most tiles a file can ask for; rainbow, four 100-pixel borders.
# pattern NAME PATTERN REPEAT
pattern() {
  {
    design_start $side $side "$2" 1 0 10 "$3" "$3" 1
    for _ in $(seq 16); do empty_text; done
    borders 100
  } >"$1.lmv"
}
for kind in $(seq 0 11); do pattern "pattern-$kind" "$kind" 1; done
pattern most-tiles 4 32767

# texts NAME COUNT TEXT FONT POINTS: COUNT texts alike at the top-left
# corner, bold, italic, underlined and struck through, the others empty.
texts() {
  local name=$1 count=$2 text=$3 font=$4 points=$5 i
  {
    design_start $side $side 4 1 0 10 1 1 1
    for i in $(seq 0 15); do
      if [ "$i" -lt "$count" ]; then text_item "$text" "$font" "$points" 255 255 255 1 1 1 1 0 0; else empty_text; fi
    done
    borders 100
  } >"$name.lmv"
}

# Small print whose every character comes from another font than the one
# before it (the Dingbats face holds neither the euro sign nor the letter;
# each falls back to a different face), in lines across the picture: each
# character is a text item of its own, shaped, laid out and drawn alone.
# At the bound: 16 texts of 25000 characters (a cost of 400000); beyond it,
# the most a file holds: 16 of 65535.
texts small-print-at-bound 16 "$(text_lines $'\x80a' 340 25000)" "D050000L" 7
texts small-print-whole-file 16 "$(text_lines $'\x80a' 340 65535)" "D050000L" 7
# Glyphs just over the 64 pixels of the glyph cache (49 points), filled from
# their outlines wherever they are drawn: lines of the glyphs with the most
# edges found, the monospace at-sign, 56 to a line, 29 lines, filling the
# picture, where every row of pixels is crossed by some 500 edges. At the
# bound: 1509 of them (1 + 4 x 66 = 265 each) in one text; beyond it, 16
# texts of 1624, each filling the picture.
texts outlines-at-bound 1 "$(text_lines @ 56 1509)" "Liberation Mono" 49
texts outlines-full 16 "$(text_lines @ 56 1624)" "Liberation Mono" 49
# Large glyphs, cheap to draw but counted whole: 16 texts of 32000 W at
# 200 points, one line each, nearly all of it far beyond the picture.
texts big-w-lines 16 "$(printf 'W%.0s' $(seq 32000))" "Arial" 200

# --- the runs ----------------------------------------------------------------
echo "lumivane-render: $render"
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) on $cores cores; pinned to core ${CORE:-0}; $runs runs of each"
printf '%-24s %-10s %6s %9s %8s %7s  %s\n' design run status wall CPU memory file
over=0

# measure NAME LABEL ARGS...: runs the renderer RUNS times and prints one line.
measure() {
  local name=$1 label=$2
  shift 2
  local walls=() cpu=0 memory=0 status=0 i
  for ((i = 0; i < runs; i++)); do
    rm -f out.png out.bmp
    set +e
    /usr/bin/time -v -o time.txt "$render" --threads 1 --design "$name.lmv" "$@" >/dev/null 2>err.txt
    status=$?
    set -e
    walls+=("$(awk -F': ' '/Elapsed \(wall clock\)/ { n = split($2, p, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + p[i]; print s }' time.txt)")
    cpu=$(awk -v best="$cpu" -F': ' '/User time|System time/ { t += $2 } END { print (t > best) ? t : best }' time.txt)
    memory=$(awk -v best="$memory" -F': ' '/Maximum resident/ { m = $2 / 1024 } END { print (m > best) ? m : best }' time.txt)
  done
  local wall file=none
  wall=$(printf '%s\n' "${walls[@]}" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
  [ -e out.png ] && file=out.png
  [ -e out.bmp ] && file=out.bmp
  printf '%-24s %-10s %6s %8.2fs %7.2fs %5.0fMB  %s\n' "$name" "$label" "$status" "$wall" "$cpu" "$memory" "$file"
  [ "$status" -ne 4 ] || [ "$file" = none ] || { echo "  gave up but left $file" >&2; over=1; }
  [ "$status" -eq 4 ] && head -n 1 err.txt | sed 's/^/  /'
  if [ "$label" = thumbnail ] && [ "$status" -ne 4 ]; then
    [ "$status" -eq 0 ] || { echo "  failed: $(head -n 1 err.txt)" >&2; over=1; }
    # The core's own time decides: on a busy machine the wall time also
    # counts the waits for the core.
    awk -v c="$cpu" -v m="$memory" 'BEGIN { exit !(c > 2 || m > 300) }' && { echo "  over 2 s or 300 MB" >&2; over=1; }
    awk -v w="$wall" 'BEGIN { exit !(w > 2) }' && echo "  over 2 s of wall time: the machine is busy (see the load)"
  fi
  return 0
}

for name in $(seq -f pattern-%g 0 11) most-tiles small-print-at-bound outlines-at-bound; do
  measure "$name" thumbnail --thumbnail 256 out.png
done
for name in small-print-whole-file outlines-full big-w-lines; do
  measure "$name" thumbnail --thumbnail 256 out.png
  measure "$name" picture --size "$picture" out.bmp
done
echo "load after:  $(cut -d' ' -f1-3 /proc/loadavg)"
if [ "$over" -ne 0 ]; then
  echo "a thumbnail missed the bound" >&2
  exit 1
fi
echo "every thumbnail within 2 s and 300 MB, or given up with status 4 and no file"
