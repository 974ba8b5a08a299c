#!/usr/bin/env bash
# Times the program from its start until its console is mapped on a virtual
# screen (Xvfb, no window manager), each run against a fresh program, and
# prints the median. With OTHER set, alternates that program with this one,
# so both see the same load.
#
# usage: bench/startup.sh [RUNS]          (default 21 runs)
#   LUMIVANE  the program to time (default: build/lumivane)
#   OTHER     a second program to alternate with it (for before and after)
#   WATCH     the watcher (default: the lumivane_startup_watch beside LUMIVANE,
#             in its bench/ folder)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-21}"
if ! [[ "$runs" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 [RUNS]" >&2
  exit 2
fi
program="${LUMIVANE:-$here/build/lumivane}"
watch="${WATCH:-$(dirname "$program")/bench/lumivane_startup_watch}"
for tool in "$program" "$watch" ${OTHER:+"$OTHER"}; do
  if [[ ! -x "$tool" ]]; then
    echo "$tool not found: build it (cmake --build build --target lumivane lumivane_startup_watch)" >&2
    exit 1
  fi
done
if [[ -z "${INSIDE_XVFB:-}" ]]; then
  exec xvfb-run -a -s "-screen 0 1920x1080x24" env INSIDE_XVFB=1 QT_QPA_PLATFORM=xcb "$0" "$@"
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# A home of its own, so no saved setting of the user's changes the start.
export HOME="$work"

median() {
  sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
programs=("$program" ${OTHER:+"$OTHER"})
# One untimed start each, so all find their libraries in the cache.
for p in "${programs[@]}"; do "$watch" "Lumivane - Console" "$p" >/dev/null; done
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
for ((i = 0; i < runs; i++)); do
  for n in "${!programs[@]}"; do
    "$watch" "Lumivane - Console" "${programs[$n]}" >>"$work/$n.ms"
  done
done
echo "load after:  $(cut -d' ' -f1-3 /proc/loadavg)"
for n in "${!programs[@]}"; do
  printf '%s: median %s ms to the console mapped (aim: at most 80 ms on two cores); runs: %s\n' "${programs[$n]}" \
    "$(median <"$work/$n.ms")" "$(sort -n "$work/$n.ms" | tr '\n' ' ')"
done
