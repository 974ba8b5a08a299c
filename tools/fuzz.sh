#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs one of them for a
# bounded time on one core.
#
#   tools/fuzz.sh TARGET [SECONDS] [BUILD_FOLDER]
#
# TARGET is design-reader (any bytes as a design file, written back and
# drawn), render-path (any bytes the whole way lumivane-render takes them to
# a picture, its thumbnail and both files, without texts) or
# render-path-text (the same with the texts printed in Qt's fonts).
# SECONDS defaults to 60; BUILD_FOLDER to build-fuzz in the repository. The
# folder keeps the seeds this script writes (seeds/) and, for each target,
# the growing corpus (TARGET/corpus/), anything that crashed, hung or leaked
# (TARGET/findings/) and one log per run (TARGET/logs/). FUZZ_BUILD_JOBS
# sets the build's parallel jobs (default 2); FUZZ_FLAGS adds libFuzzer
# options (for example -runs=1000000 or -use_value_profile=1). Exits
# non-zero when the fuzzer reports a finding.
set -euo pipefail
export LC_ALL=C  # string lengths below count bytes

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
usage() {
  echo "usage: $0 design-reader|render-path|render-path-text [SECONDS] [BUILD_FOLDER]" >&2
  exit 2
}
target="${1:-}"
seconds="${2:-60}"
build="${3:-$here/build-fuzz}"
jobs="${FUZZ_BUILD_JOBS:-2}"
case "$target" in
  design-reader | render-path | render-path-text) ;;
  *) usage ;;
esac
case "$seconds" in
  '' | *[!0-9]*) usage ;;
esac

# --- tools: the project's packages, clang and its libFuzzer runtime --------
need_root() {
  if [ "$(id -u)" -ne 0 ]; then
    echo "$1 is missing; run this script as root once so it can install it" >&2
    exit 1
  fi
}
install_packages() {
  need_root "$*"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "$@"
}
if [ "$(id -u)" -eq 0 ]; then bash "$here/tools/setup-debian.sh"; fi
command -v clang++ >/dev/null || install_packages clang
command -v ninja >/dev/null || install_packages ninja-build
clang_major="$(clang++ -dumpversion | cut -d. -f1)"
fuzzer_runtime="$(clang++ -print-resource-dir)/lib/linux/libclang_rt.fuzzer-x86_64.a"
[ -f "$fuzzer_runtime" ] || install_packages "libclang-rt-${clang_major}-dev"

# --- build -----------------------------------------------------------------
cmake -G Ninja -S "$here/bench/fuzz" -B "$build" -DCMAKE_CXX_COMPILER=clang++ >/dev/null
fuzzer="$build/${target//-/_}_fuzz"
cmake --build "$build" -j "$jobs" --target "$(basename "$fuzzer")"

# --- seeds -----------------------------------------------------------------
source "$here/tools/design-bytes.sh"

# design WIDTH_PX HEIGHT_PX PATTERN ORIENTATION SLANT MID REPEAT_X REPEAT_Y RAINBOW TEXTS BORDER_WIDTH
# TEXTS: none (all empty, "Arial"), some (a few styled, multi-line and
# Windows-1252 texts), odd (sizes, flags and colours out of range).
design() {
  local texts=${10} width=${11} i
  design_start "${@:1:9}"
  for i in $(seq 0 15); do
    case "$texts:$i" in
      some:0) text_item "Lumivane" "DejaVu Sans" 24 255 255 255 1 0 0 0 4 4 ;;
      some:1) text_item "Lumivane" "DejaVu Sans" 24 0 0 0 1 0 0 0 6 6 ;;
      some:2) text_item $'Line one\r\nLine two\rthree\nfour' "Liberation Serif" 6 10 20 30 0 1 1 1 -3 30 ;;
      some:3) text_item $'Gr\xfc\xdfe \x80 \x81\x8d\x9d' $'Gill Sans \xc6r\xf8' 200 200 0 0 1 1 0 0 -40 -60 ;;
      some:4) text_item " " "" 12 0 0 255 0 0 0 0 32767 -32768 ;;
      odd:0) text_item "Big" "Arial" 201 -1 256 2147483647 -1 2 32767 -32768 0 0 ;;
      odd:1) text_item "Small" "Arial" 5 0 0 0 1 1 1 1 90 60 ;;
      *) text_item "" "Arial" 18 0 0 0 0 0 0 0 40 $((4 + 20 * (i % 8))) ;;
    esac
  done
  for i in 0 1 2 3; do border "$width" $((60 * i)) 128 $((255 - 60 * i)); done
}

seeds="$build/seeds"
work="$build/$target"
mkdir -p "$seeds" "$work/corpus" "$work/findings" "$work/logs"
rm -f "$seeds"/*
cp "$here"/tests/design/data/*.lmv "$seeds"/
n=0
while read -r args; do
  n=$((n + 1))
  # shellcheck disable=SC2086  # the fields are meant to split
  design $args >"$seeds/seed-$(printf %02d $n).lmv"
done <<'SEEDS'
96 64 0 1 0 10 1 1 0 none 0
96 64 0 -1 -10 4 2 3 4 some 3
96 64 1 1 0 13 1 1 2 none 1
64 64 2 -1 0 0 3 2 0 some 0
96 64 3 1 0 20 1 1 1 none 5
96 64 4 -1 0 7 10 6 3 some 2
96 64 5 1 0 10 1 1 0 some 100
30 30 6 1 0 1 1 1 0 none 0
96 64 7 -1 0 19 2 2 4 none 7
96 64 8 1 0 10 4 1 3 some 0
96 64 9 -1 0 15 1 3 1 none 0
96 64 10 1 0 6 5 5 0 odd 101
96 64 11 -1 0 20 1 1 2 some 50
96 64 4 1 0 10 0 1 0 none 0
96 64 7 1 0 10 -32768 32767 0 none 0
96 64 12 1 32767 -5 1 1 9 odd 0
96 64 -1 0 -32768 21 1 1 -1 none 0
4 2 9 2 0 10 1 1 0 some 32767
SEEDS
# Some with four bytes after the last border, which the render path takes
# as its choices (RenderPathFuzz.cpp): the thumbnail's side; threads,
# borders, resolution and which files a short sink takes; that sink's length.
while read -r seed side flags limit; do
  { cat "$seeds/seed-$seed.lmv"; byte "$side"; byte "$flags"; le16 "$limit"; } >"$seeds/seed-$seed-choices.lmv"
done <<'CHOICES'
01 7 1 0
06 63 38 64
12 0 75 256
16 255 24 0
18 2 98 100
CHOICES

# Values the reader and the renderers branch on, as the file stores them.
cat >"$build/design.dict" <<'DICT'
"\x00\x00"
"\x01\x00"
"\xff\xff"
"\xff\x7f"
"\x00\x80"
"\x0b\x00"
"\x0c\x00"
"\x14\x00"
"\x15\x00"
"\x06\x00"
"\xc8\x00"
"\xc9\x00"
"\x64\x00"
"\x65\x00"
"\xff\x00\x00\x00"
"\x00\x01\x00\x00"
"\xff\xff\xff\xff"
"\x05\x00Arial"
"\x00\x00\x05\x00Arial"
"\x01\x00 "
"\x0d\x0a"
DICT

# --- run -------------------------------------------------------------------
# One process on one core. A run over 10 s counts as a hang, more than
# 2 GB resident or one allocation over 256 MB as unbounded allocation.
log="$work/logs/run-$(date +%Y%m%d-%H%M%S).log"
echo "fuzzing $target for ${seconds}s; log in $log"
set +e
# shellcheck disable=SC2086  # FUZZ_FLAGS holds separate options
QT_QPA_PLATFORM=offscreen "$fuzzer" \
  -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=256 \
  -dict="$build/design.dict" -artifact_prefix="$work/findings/" -print_final_stats=1 ${FUZZ_FLAGS:-} \
  "$work/corpus" "$seeds" 2>&1 | tee "$log" | grep -E '^#[0-9]+[[:space:]]+(INITED|DONE|pulse)|^Done|stat::|ERROR|SUMMARY|Test unit written|^artifact_prefix'
status=${PIPESTATUS[0]}
set -e

# Which pattern values the seeds and the corpus reach, from the inputs long
# enough to read (the pattern is the fifth 16-bit field): all twelve and
# some beyond.
for f in "$seeds"/* "$work"/corpus/*; do
  if [ "$(stat -c %s "$f")" -ge 594 ]; then od -An -t d2 -j 8 -N 2 "$f"; fi
done | awk '{ n[($1 >= 0 && $1 <= 11) ? $1 : "other"]++ }
  END { printf "pattern values in the seeds and corpus:"; for (p = 0; p <= 11; p++) printf " %d:%d", p, n[p]; printf " other:%d\n", n["other"] }'

if [ "$status" -ne 0 ]; then
  echo "the fuzzer stopped with status $status: see $log and $work/findings/" >&2
fi
exit "$status"
