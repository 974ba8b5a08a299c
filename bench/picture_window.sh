#!/usr/bin/env bash
# Times the picture window's rebuild under Xvfb (3900 × 2200, no window
# manager): lumivane_window_bench's Resize runs, each a whole resize up to
# the picture on the X server, at 1920 × 1080 and 3840 × 2160, every pattern
# at one tile and the start-up pattern at 10 × 6 tiles. With BEFORE set to
# another build's bench, alternates the two run for run, so both see the
# same load, and prints both medians side by side.
#
# usage: bench/picture_window.sh [ROUNDS]   (default 3 rounds, 5 repetitions each)
#   BENCH   the bench to time (default: build/bench/lumivane_window_bench)
#   BEFORE  a second bench to alternate with it
#   FILTER  a regular expression that picks some of the Resize runs
# Pin it with taskset (the X server then shares the same processors):
#   taskset -c 9,10 bench/picture_window.sh
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
rounds="${1:-3}"
if ! [[ "$rounds" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 [ROUNDS]" >&2
  exit 2
fi
bench="${BENCH:-$here/build/bench/lumivane_window_bench}"
for tool in "$bench" ${BEFORE:+"$BEFORE"}; do
  if [[ ! -x "$tool" ]]; then
    echo "$tool not found: build it (cmake --build build --target lumivane_window_bench)" >&2
    exit 1
  fi
done
if [[ -z "${INSIDE_XVFB:-}" ]]; then
  exec xvfb-run -a -s "-screen 0 3900x2200x24" env INSIDE_XVFB=1 QT_QPA_PLATFORM=xcb "$0" "$@"
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# A home of its own, so no saved setting of the user's changes the runs.
export HOME="$work"

# Qt puts the window's pixels on the screen through shared memory where the
# X server offers it.
if xdpyinfo | grep MIT-SHM >/dev/null; then echo "X server: MIT-SHM offered"; else echo "X server: no MIT-SHM"; fi

median() {
  sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
programs=(${BEFORE:+"$BEFORE"} "$bench")
labels=(${BEFORE:+before} after)
mapfile -t names < <("$bench" --benchmark_list_tests --benchmark_filter="^Resize/.*${FILTER:-}" 2>/dev/null)
if [[ ${#names[@]} -eq 0 ]]; then
  echo "no Resize run matches FILTER=${FILTER:-}" >&2
  exit 1
fi

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) processors"
for ((r = 0; r < rounds; r++)); do
  for name in "${names[@]}"; do
    for n in "${!programs[@]}"; do
      # Every repetition's wall time in ms, its name without the aggregates.
      "${programs[$n]}" --benchmark_filter="^${name}\$" --benchmark_repetitions=5 --benchmark_min_time=0.2 \
        --benchmark_format=csv 2>/dev/null |
        awk -F, -v want="\"$name\"" '$1 == want { print $3 }' >>"$work/$n.${name//\//_}"
    done
  done
done
echo "load after:  $(cut -d' ' -f1-3 /proc/loadavg)"

# One line a run: its medians over every round and repetition, in ms.
printf '%-44s' "run (median ms)"
for label in "${labels[@]}"; do printf ' %8s' "$label"; done
echo
for name in "${names[@]}"; do
  printf '%-44s' "$name"
  for n in "${!programs[@]}"; do
    file="$work/$n.${name//\//_}"
    if [[ ! -s "$file" ]]; then
      echo " failed: $name gave no times" >&2
      exit 1
    fi
    printf ' %8.2f' "$(median <"$file")"
  done
  echo
done
