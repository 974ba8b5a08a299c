#!/usr/bin/env bash
# Peak memory and wall time of lumivane-render making one large picture with
# texts and tiles (the sample design, sixteen texts, several tiles), as a
# bitmap and as a PNG, from `/usr/bin/time -v`. With a second renderer the
# two alternate, and its files must be the first's: a bitmap byte for byte, a
# PNG pixel for pixel (its deflate coder may differ).
#
# usage: bench/large_picture.sh [RUNS] [SIZE] [OTHER_RENDER]
#   RUNS          timed runs of each (default 5)
#   SIZE          the picture's size (default 16384x16384)
#   OTHER_RENDER  a second lumivane-render to set against the first (for
#                 one built from an earlier commit)
#   LUMIVANE_RENDER  the lumivane-render to time (default: build/lumivane-render,
#                    else the first build*/lumivane-render found)
#   CPUS          the cores to pin the runs to, as taskset takes them (default:
#                 none pinned)
#   DESIGN        the design (default: tests/design/data/sampler.lmv)
# A 16384 x 16384 bitmap takes 805 MB of the disk: the folder is a new
# temporary one, removed at the end.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-5}"
size="${2:-16384x16384}"
other="${3:-}"
if ! [[ "$runs" =~ ^[1-9][0-9]*$ && "$size" =~ ^[1-9][0-9]*x[1-9][0-9]*$ ]] || [[ -n "$other" && ! -x "$other" ]]; then
  echo "usage: $0 [RUNS] [WIDTHxHEIGHT] [OTHER_RENDER]" >&2
  exit 2
fi
source "$here/bench/find_render.sh"
design="$(realpath "${DESIGN:-$here/tests/design/data/sampler.lmv}")"
renders=("$render")
if [[ -n "$other" ]]; then renders+=("$(realpath "$other")"); fi
pin=()
if [[ -n "${CPUS:-}" ]]; then pin=(taskset -c "$CPUS"); fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
echo "$size, $(basename "$design"), ${CPUS:+pinned to cores $CPUS, }load before: $(cut -d' ' -f1-3 /proc/loadavg)"

# same_picture A B: the same bytes, or for two PNGs (whose coders may
# differ) the same pixels, read row by row by bench/png_rows.py (such a
# picture is beyond ImageMagick's limits).
same_picture() {
  same_as="the same bytes"
  cmp -s "$1" "$2" && return 0
  [[ "$1" == *.png ]] || return 1
  same_as="the same pixels"
  local a b
  a="$(python3 "$here/bench/png_rows.py" "$1")" && b="$(python3 "$here/bench/png_rows.py" "$2")" && [[ "$a" == "$b" ]]
}

# run RENDER FILE: one timed run; prints "seconds kilobytes".
run() {
  sync
  "${pin[@]}" /usr/bin/time -f "%e %M" -o time.txt "$1" --design "$design" --size "$size" "$2" >/dev/null
  cat time.txt
}

for format in bmp png; do
  declare -A walls=() peaks=()
  for ((i = 0; i < runs; i++)); do
    for r in "${!renders[@]}"; do
      read -r wall peak < <(run "${renders[$r]}" "out$r.$format")
      walls[$r]+="$wall "
      peaks[$r]+="$peak "
    done
    if [[ -n "$other" && $i -eq 0 ]] && ! same_picture out0."$format" out1."$format"; then
      echo "the two renderers' $format pictures differ" >&2
      exit 1
    fi
  done
  for r in "${!renders[@]}"; do
    median() { tr ' ' '\n' | grep . | sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }
    echo "$format ${renders[$r]}: wall $(echo "${walls[$r]}" | median) s median of [${walls[$r]% }]," \
      "peak $(( $(echo "${peaks[$r]}" | median) / 1024 )) MiB median"
  done
  [[ -n "$other" ]] && echo "$format files: $same_as"
  unset walls peaks
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
