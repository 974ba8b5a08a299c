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
source "$here/bench/find_render.sh"
args=(--thumbnail "$size")
if [[ -n "$design" ]]; then args=(--design "$(realpath "$design")" "${args[@]}"); fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
cores=$(nproc)
# Every process started from here on runs on that core alone.
taskset -cp "${CORE:-0}" $$ >/dev/null

"$render" "${args[@]}" thumb.png
echo "thumbnail: $(file -b thumb.png | cut -d, -f1-2)"
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) on $cores cores; pinned to core ${CORE:-0}"

# The children's user and system time so far in milliseconds, from the
# shell's `times`, which must run in this shell (in a subshell it would count
# that subshell's children): it writes the file, awk reads it.
children_ms() {
  tail -n 1 "$work/$1" | awk '{ t = 0; for (i = 1; i <= 2; ++i) { split($i, p, "m"); sub("s", "", p[2]); t += p[1] * 60 + p[2] } printf "%.0f\n", t * 1000 }'
}
# One run of the given command: wall time from the shell's own clock, which
# costs no process of its own, and CPU time, in ms, appended to FILE.wall
# and FILE.cpu.
timed() {
  local file="$1" start end
  shift
  times >"$work/before"
  start=$EPOCHREALTIME
  "$@" >/dev/null
  end=$EPOCHREALTIME
  times >"$work/after"
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.2f\n", (e - s) * 1000 }' >>"$file.wall"
  echo $(($(children_ms after) - $(children_ms before))) >>"$file.cpu"
}
# Alternated with `--help`, which starts and ends the program and does
# nothing else: the floor under any run on this machine at this moment.
for ((i = 0; i < runs; i++)); do
  timed thumb "$render" "${args[@]}" thumb.png
  timed help "$render" --help
done
echo "load after:  $(cut -d' ' -f1-3 /proc/loadavg)"

report() {  # report FILE LABEL
  sort -n "$1.wall" | awk -v label="$2" -v cpu="$(awk '{ t += $1 } END { printf "%.1f", t / NR }' "$1.cpu")" '
    { v[NR] = $1 } END {
      median = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      printf "%-22s median %6.1f ms wall (min %.1f, max %.1f), mean %s ms CPU\n", label, median, v[1], v[NR], cpu
    }'
}
report thumb "thumbnail at $size px:"
report help "--help (start, exit):"
awk -v m="$(sort -n thumb.wall | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }')" \
  'BEGIN { printf "aim: the thumbnail under 50 ms: %s\n", (m < 50) ? "met" : "missed" }'
