#!/usr/bin/env bash
# Times lumivane-render making a 3840x2160 bitmap of the default design, end
# to end, against ImageMagick making a radial gradient bitmap of the same
# size, and prints both medians and how many times faster lumivane-render is.
#
# usage: bench/compare_render.sh [RUNS]      (default 7 runs of each)
#   LUMIVANE_RENDER  the lumivane-render to time (default: build/lumivane-render,
#                    else the first build*/lumivane-render found)
#   CONVERT          ImageMagick's convert (default: /usr/bin/convert; installed
#                    with apt-get when missing and running as root)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-7}"
if ! [[ "$runs" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 [RUNS]" >&2
  exit 2
fi
size=3840x2160
aim=10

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

is_imagemagick() { "$1" -version 2>/dev/null | grep -q ImageMagick; }
convert="${CONVERT:-/usr/bin/convert}"
if ! is_imagemagick "$convert"; then
  if [[ -z "${CONVERT:-}" ]] && [[ "$(id -u)" == 0 ]] && command -v apt-get >/dev/null; then
    echo "installing imagemagick ..." >&2
    apt-get update -qq >/dev/null && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq imagemagick >/dev/null
  fi
  if ! is_imagemagick "$convert"; then
    echo "ImageMagick's convert not found at $convert: install imagemagick or set CONVERT" >&2
    exit 1
  fi
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

# Wall time of one run in milliseconds; a run that fails stops the script.
TIMEFORMAT=%R
time_ms() {
  local seconds
  if ! seconds="$( { time "$@" >/dev/null 2>"$work/err"; } 2>&1 )"; then
    echo "failed: $*" >&2
    cat "$work/err" >&2
    exit 1
  fi
  awk -v s="$seconds" 'BEGIN { printf "%.0f", s * 1000 }'
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

ours=(env QT_QPA_PLATFORM=offscreen "$render" --size "$size" out.bmp)
theirs=("$convert" -size "$size" radial-gradient:red-blue x.bmp)

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
# One run of each first, so both start with their libraries in the cache.
time_ms "${ours[@]}" >/dev/null
time_ms "${theirs[@]}" >/dev/null
# Alternate the two, so a change of load falls on both alike.
: >ours.ms
: >theirs.ms
for ((i = 0; i < runs; i++)); do
  time_ms "${ours[@]}" >>ours.ms
  echo >>ours.ms
  time_ms "${theirs[@]}" >>theirs.ms
  echo >>theirs.ms
done
echo "load after:  $(cut -d' ' -f1-3 /proc/loadavg)"

expected=$((54 + (3840 * 3 + 3) / 4 * 4 * 2160))
actual=$(stat -c %s out.bmp)
if [[ "$actual" != "$expected" ]]; then
  echo "lumivane-render wrote $actual bytes, not the $expected of a 24-bit $size bitmap" >&2
  exit 1
fi

ours_ms=$(median <ours.ms)
theirs_ms=$(median <theirs.ms)
echo "lumivane-render --size $size out.bmp      runs: $(tr '\n' ' ' <ours.ms)ms"
echo "convert -size $size radial-gradient:...   runs: $(tr '\n' ' ' <theirs.ms)ms"
awk -v o="$ours_ms" -v t="$theirs_ms" -v n="$runs" -v aim="$aim" 'BEGIN {
  printf "median of %d runs: lumivane-render %.0f ms, convert %.0f ms\n", n, o, t
  ratio = (o > 0) ? t / o : 0
  printf "lumivane-render is %.1f times as fast (aim: %d times): %s\n", ratio, aim, (ratio >= aim) ? "met" : "missed"
}'
