#!/usr/bin/env bash
# Every speed goal of the round measured in one run, this build against an
# earlier one, each benchmark alternating the two builds run for run:
#   the PNG's share of the bitmap's time and the PNGs' sizes, the bitmap
#   against the cp floor (png_designs.sh); the peers (compare_render.sh, this
#   build only); the 16384 x 16384 sampler with texts (large_picture.sh); the
#   picture window's rebuild (picture_window.sh, when both bench programs are
#   given); Set as Desktop Background on the root window and on GNOME's
#   settings (background.sh); the console on screen (startup.sh).
# Each benchmark's own output goes to the log, one section each.
#
# usage: bench/round_goals.sh BEFORE_BUILD [AFTER_BUILD] [LOG]
#   BEFORE_BUILD, AFTER_BUILD  build folders (AFTER_BUILD defaults to build/)
#   CPUS            the two cores to pin every benchmark to (default 2,3)
#   RUNS            runs of each (default 7; startup 3 times as many)
#   WINDOW_BEFORE   the window bench built against the earlier code, when
#                   the earlier tree's own bench measures otherwise
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
before="$(realpath "${1:?usage: $0 BEFORE_BUILD [AFTER_BUILD] [LOG]}")"
after="$(realpath "${2:-$here/build}")"
log="$(realpath -m "${3:-round-goals.log}")"
cpus="${CPUS:-2,3}"
runs="${RUNS:-7}"
: >"$log"
section() {
  echo "## $1" | tee -a "$log"
  shift
  "$@" 2>&1 | tee -a "$log"
  echo | tee -a "$log"
}
pin() { taskset -c "$cpus" "$@"; }

section "PNG and BMP of fourteen designs, and the cp floor" \
  pin env BEFORE="$before/lumivane-render" LUMIVANE_RENDER="$after/lumivane-render" "$here/bench/png_designs.sh" "$runs"
section "The peers, this build" \
  pin env LUMIVANE_RENDER="$after/lumivane-render" "$here/bench/compare_render.sh" "$runs"
section "sampler.lmv at 16384 x 16384 with texts" \
  env LUMIVANE_RENDER="$after/lumivane-render" CPUS="$cpus" "$here/bench/large_picture.sh" 3 16384x16384 "$before/lumivane-render"
window_before="${WINDOW_BEFORE:-$before/bench/lumivane_window_bench}"
section "The picture window's rebuild" \
  pin env BENCH="$after/bench/lumivane_window_bench" BEFORE="$window_before" "$here/bench/picture_window.sh" 3
for way in root gnome; do
  section "Set as Desktop Background, $way" \
    pin env WAY="$way" BEFORE="$before/lumivane" LUMIVANE_RENDER="$after/lumivane-render" "$here/bench/background.sh" 11
done
section "The console on screen" \
  pin env LUMIVANE="$after/lumivane" OTHER="$before/lumivane" "$here/bench/startup.sh" $((runs * 3))
echo "log: $log"
