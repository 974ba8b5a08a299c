#!/usr/bin/env bash
# Builds Lumivane with ThreadSanitizer in a folder of its own, runs every test
# (the window tests offscreen; among them all that draw, write, export and
# show progress on several threads), then has lumivane-render make a
# 3840 x 2160 picture as BMP and PNG on 1, 2 and 8 threads, which must come
# out the same. Any data race fails the run; only races inside third-party
# libraries are suppressed (tools/tsan-third-party.supp).
#
#   tools/sanitize-threads.sh [BUILD_FOLDER]
#
# BUILD_FOLDER defaults to build-tsan in the repository; SANITIZE_JOBS sets
# the parallel build and test jobs (default 2). Exits non-zero on any
# finding or failed test.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build-tsan}"
jobs="${SANITIZE_JOBS:-2}"

if [ "$(id -u)" -eq 0 ]; then bash "$here/tools/setup-debian.sh"; fi

# A race stops the process with its report; the discovery of tests at build
# time runs under the same rules.
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$here/tools/tsan-third-party.supp"

# --- build -------------------------------------------------------------------
sanitize="-fsanitize=thread"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DLUMIVANE_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$sanitize -fno-omit-frame-pointer -O1" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitize" -DCMAKE_SHARED_LINKER_FLAGS="$sanitize" \
  -DCMAKE_MODULE_LINKER_FLAGS="$sanitize" >/dev/null
cmake --build "$build" -j "$jobs"

# --- every test --------------------------------------------------------------
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error -j "$jobs" --timeout 1200)

# --- the renderer on 1, 2 and 8 threads ----------------------------------------
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
for format in bmp png; do
  for threads in 1 2 8; do
    "$build/lumivane-render" --size 3840x2160 --threads "$threads" "$out/t$threads.$format"
  done
  cmp "$out/t1.$format" "$out/t2.$format"
  cmp "$out/t1.$format" "$out/t8.$format"
done
echo "thread-sanitized build: every test and the renderer on 1, 2 and 8 threads passed"
