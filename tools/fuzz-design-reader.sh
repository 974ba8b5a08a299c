#!/usr/bin/env bash
# Builds the design-file reader fuzz target with clang and libFuzzer and runs
# it for a bounded time on one core.
#
#   tools/fuzz-design-reader.sh [SECONDS] [BUILD_FOLDER]
#
# SECONDS defaults to 60; BUILD_FOLDER to build-fuzz in the repository. The
# folder keeps the growing corpus (corpus/), the seeds this script writes
# (seeds/), anything that crashed, hung or leaked (findings/) and one log per
# run (logs/). FUZZ_BUILD_JOBS sets the build's parallel jobs (default 2);
# FUZZ_FLAGS adds libFuzzer options (for example -use_value_profile=1).
# Exits non-zero when the fuzzer reports a finding.
set -euo pipefail
export LC_ALL=C  # string lengths below count bytes

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
build="${2:-$here/build-fuzz}"
jobs="${FUZZ_BUILD_JOBS:-2}"
case "$seconds" in
  '' | *[!0-9]*) echo "usage: $0 [SECONDS] [BUILD_FOLDER]" >&2; exit 2 ;;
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
cmake --build "$build" -j "$jobs"
fuzzer="$build/design_reader_fuzz"

# --- seeds -----------------------------------------------------------------
# Little-endian fields and counted strings as the design file stores them.
# shellcheck disable=SC2059  # the format is the escape of the byte to write
byte() { printf "\\x$(printf %02x $(($1 & 0xFF)))"; }
le16() { byte "$1"; byte $(($1 >> 8)); }
le32() { byte "$1"; byte $(($1 >> 8)); byte $(($1 >> 16)); byte $(($1 >> 24)); }
counted() { le16 "${#1}"; printf '%s' "$1"; }
rgb() { le32 "$1"; le32 "$2"; le32 "$3"; }

# design WIDTH_PX HEIGHT_PX PATTERN ORIENTATION SLANT MID REPEAT_X REPEAT_Y RAINBOW TEXTS BORDER_WIDTH
# TEXTS: none (all empty, "Arial"), some (a few styled, multi-line and
# Windows-1252 texts), odd (sizes, flags and colours out of range).
design() {
  local w=$1 h=$2 pattern=$3 orient=$4 slant=$5 mid=$6 rx=$7 ry=$8 rainbow=$9 texts=${10} border=${11}
  local i
  le16 500; le16 0; le16 $((w * 15)); le16 $((h * 15))
  le16 "$pattern"; le16 "$orient"; le16 "$slant"; le16 "$mid"; le16 "$rx"; le16 "$ry"; le16 "$rainbow"
  rgb 255 104 192; rgb 32 0 112; rgb 0 216 208
  for i in $(seq 0 15); do
    case "$texts:$i" in
      some:0) counted "Lumivane"; counted "DejaVu Sans"; le16 24; rgb 255 255 255; le16 1; le16 0; le16 0; le16 0; le16 4; le16 4 ;;
      some:1) counted "Lumivane"; counted "DejaVu Sans"; le16 24; rgb 0 0 0; le16 1; le16 0; le16 0; le16 0; le16 6; le16 6 ;;
      some:2) counted $'Line one\r\nLine two\rthree\nfour'; counted "Liberation Serif"; le16 6; rgb 10 20 30; le16 0; le16 1; le16 1; le16 1; le16 -3; le16 30 ;;
      some:3) counted $'Gr\xfc\xdfe \x80 \x81\x8d\x9d'; counted $'Gill Sans \xc6r\xf8'; le16 200; rgb 200 0 0; le16 1; le16 1; le16 0; le16 0; le16 -40; le16 -60 ;;
      some:4) counted " "; counted ""; le16 12; rgb 0 0 255; le16 0; le16 0; le16 0; le16 0; le16 32767; le16 -32768 ;;
      odd:0) counted "Big"; counted "Arial"; le16 201; rgb -1 256 2147483647; le16 -1; le16 2; le16 32767; le16 -32768; le16 0; le16 0 ;;
      odd:1) counted "Small"; counted "Arial"; le16 5; rgb 0 0 0; le16 1; le16 1; le16 1; le16 1; le16 90; le16 60 ;;
      *) counted ""; counted "Arial"; le16 18; rgb 0 0 0; le16 0; le16 0; le16 0; le16 0; le16 40; le16 $((4 + 20 * (i % 8))) ;;
    esac
  done
  for i in 0 1 2 3; do le16 "$border"; rgb $((60 * i)) 128 $((255 - 60 * i)); done
}

seeds="$build/seeds"
mkdir -p "$seeds" "$build/corpus" "$build/findings" "$build/logs"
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
log="$build/logs/run-$(date +%Y%m%d-%H%M%S).log"
echo "fuzzing for ${seconds}s; log in $log"
set +e
# shellcheck disable=SC2086  # FUZZ_FLAGS holds separate options
QT_QPA_PLATFORM=offscreen "$fuzzer" \
  -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=256 \
  -dict="$build/design.dict" -artifact_prefix="$build/findings/" -print_final_stats=1 ${FUZZ_FLAGS:-} \
  "$build/corpus" "$seeds" 2>&1 | tee "$log" | grep -E '^#[0-9]+[[:space:]]+(INITED|DONE|pulse)|^Done|stat::|ERROR|SUMMARY|Test unit written|^artifact_prefix'
status=${PIPESTATUS[0]}
set -e
if [ "$status" -ne 0 ]; then
  echo "the fuzzer stopped with status $status: see $log and $build/findings/" >&2
fi
exit "$status"
