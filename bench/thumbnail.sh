#!/usr/bin/env bash
# Times lumivane-render making a thumbnail, end to end as a thumbnail service
# runs it (start, read the design, draw, scale, write the PNG, exit), with
# the whole script pinned to one core.
#
# usage: bench/thumbnail.sh [RUNS] [SIZE] [DESIGN.lmv]
#   RUNS    timed runs (default 51), after one untimed run
#   SIZE    the thumbnail's side (default 256)
#   DESIGN  the design to draw (default: the start-up design)
#   LUMIVANE_RENDER  the lumivane-render to time (default: build/lumivane-render,
#                    else the first build*/lumivane-render found)
#   CORE    the core to run on (default 0)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-51}"
size="${2:-256}"
design="${3:-}"
if ! [[ "$runs" =~ ^[1-9][0-9]*$ && "$size" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 [RUNS] [SIZE] [DESIGN.lmv]" >&2
  exit 2
fi
render="${LUMIVANE_RENDER:-}"
if [[ -z "$render" ]]; then
  for candidate in "$here/build/lumivane-render" "$here"/build*/lumivane-render; do
    if [[ -x "$candidate" ]]; then render="$candidate"; break; fi
  done
fi
if [[ -z "$render" || ! -x "$render" ]]; then
  echo "no lumivane-render found: build it (cmake --build build --target lumivane-render) or set LUMIVANE_RENDER" >&2
  exit 1
fi
args=(--thumbnail "$size")
if [[ -n "$design" ]]; then args=(--design "$(realpath "$design")" "${args[@]}"); fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
# Every process started from here on runs on that core alone.
taskset -cp "${CORE:-0}" $$ >/dev/null

"$render" "${args[@]}" thumb.png
echo "thumbnail: $(file -b thumb.png | cut -d, -f1-2)"
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores; pinned to core ${CORE:-0}"

# Wall time from the shell's own clock, which costs no process of its own.
: >ms
cpu_before="$(times | tail -n 1)"
for ((i = 0; i < runs; i++)); do
  start=$EPOCHREALTIME
  "$render" "${args[@]}" thumb.png
  end=$EPOCHREALTIME
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.2f\n", (e - s) * 1000 }' >>ms
done
cpu_after="$(times | tail -n 1)"
echo "load after:  $(cut -d' ' -f1-3 /proc/loadavg)"

# `times` gives the children's user and system time so far, as 0m0.123s each.
seconds() { awk '{ t = 0; for (i = 1; i <= 2; ++i) { split($i, p, "m"); sub("s", "", p[2]); t += p[1] * 60 + p[2] } print t }'; }
cpu_ms=$(awk -v a="$(seconds <<<"$cpu_before")" -v b="$(seconds <<<"$cpu_after")" -v n="$runs" \
  'BEGIN { printf "%.1f", (b - a) * 1000 / n }')
sort -n ms | awk -v runs="$runs" -v size="$size" -v cpu="$cpu_ms" '{ v[NR] = $1 } END {
  median = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
  printf "%d runs at %d px: median %.1f ms wall (min %.1f, max %.1f), %s ms CPU a run on average\n",
         runs, size, median, v[1], v[NR], cpu
  printf "aim: under 50 ms: %s\n", (median < 50) ? "met" : "missed"
}'
