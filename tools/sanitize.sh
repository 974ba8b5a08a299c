#!/usr/bin/env bash
# Builds Lumivane with sanitizers in a folder of its own and runs every test
# (the window tests offscreen). Any finding fails the run; only findings
# inside third-party libraries are suppressed (tools/*-third-party.supp).
#
#   tools/sanitize.sh [--threads] [BUILD_FOLDER]
#
# By default: AddressSanitizer and UndefinedBehaviorSanitizer, then the
# program started on a virtual screen and ended with its Exit button; any
# memory error, leak or undefined behaviour fails. With --threads:
# ThreadSanitizer (every test, among them all that draw, write, export and
# show progress on several threads), then lumivane-render making a 3840 x
# 2160 picture as BMP and PNG on 1, 2 and 8 threads, which must come out the
# same; any data race fails.
#
# BUILD_FOLDER defaults to build-sanitize (build-tsan with --threads) in the
# repository; SANITIZE_JOBS sets the parallel build and test jobs (default
# 2). Exits non-zero on any finding or failed test.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
threads=false
if [ "${1:-}" = "--threads" ]; then threads=true; shift; fi
if $threads; then build="${1:-$here/build-tsan}"; else build="${1:-$here/build-sanitize}"; fi
jobs="${SANITIZE_JOBS:-2}"

# --- tools: the project's packages, and a virtual screen for the program ---
if [ "$(id -u)" -eq 0 ]; then bash "$here/tools/setup-debian.sh"; fi
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is missing; run tools/setup-debian.sh as root" >&2; exit 1; }
done

# Findings stop the process with a report; the discovery of tests at build
# time runs under the same rules.
if $threads; then
  sanitize="-fsanitize=thread"
  # Qt starts programs with vfork: the child shares the parent's memory
  # until it runs the program, and with it the sanitizer's mark that a fork
  # happened, which would stop the parent's next thread.
  export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:die_after_fork=0:suppressions=$here/tools/tsan-third-party.supp"
else
  sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all"
  export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1"
  export LSAN_OPTIONS="suppressions=$here/tools/lsan-third-party.supp:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  # On Wayland the windows draw without EGL: Mesa's EGL driver leaves a leak
  # at exit from a library it has unloaded by then, which no suppression can name.
  export QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none
fi

# --- build -----------------------------------------------------------------
# GCC's may-be-uninitialised analysis misfires on instrumented code (inside
# the standard library's std::function, for one); the plain build keeps it.
# The program's code at -O1, the tests' own at -Og: the tests are most of
# the compile time and little of the run; -Og compiles them nearly as fast
# as -O0, yet the suite runs as fast as at -O1 (at -O0, twice as long). -g1
# gives the reports every frame's function, file and line, inlined frames
# too, without the variables' descriptions, which no report prints.
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DLUMIVANE_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$sanitize -fno-omit-frame-pointer -O1 -Wno-maybe-uninitialized" \
  -DCMAKE_CXX_FLAGS_DEBUG="-g1" -DLUMIVANE_TEST_COMPILE_OPTIONS="-Og" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitize" -DCMAKE_SHARED_LINKER_FLAGS="$sanitize" \
  -DCMAKE_MODULE_LINKER_FLAGS="$sanitize" >/dev/null
cmake --build "$build" -j "$jobs"

# --- every test --------------------------------------------------------------
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --no-tests=error -j "$jobs" --timeout 1200)

# --- the renderer on 1, 2 and 8 threads ----------------------------------------
if $threads; then
  out="$(mktemp -d)"
  trap 'rm -rf "$out"' EXIT
  for format in bmp png; do
    for count in 1 2 8; do
      "$build/lumivane-render" --size 3840x2160 --threads "$count" "$out/t$count.$format"
    done
    cmp "$out/t1.$format" "$out/t2.$format"
    cmp "$out/t1.$format" "$out/t8.$format"
  done
  echo "thread-sanitized build: every test and the renderer on 1, 2 and 8 threads passed"
  exit 0
fi

# --- the program: a start and an Exit ----------------------------------------
log="$build/program-run.log"
display=":$((100 + $$ % 400))"
Xvfb "$display" -screen 0 1280x1024x24 -dpi 96 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
program=""
cleanup() {
  [ -n "$program" ] && kill "$program" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY="$display"
for _ in $(seq 100); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

QT_QPA_PLATFORM=xcb "$build/lumivane" >"$log" 2>&1 &
program=$!
console=""
for _ in $(seq 240); do
  kill -0 "$program" 2>/dev/null || break
  console="$(xdotool search --onlyvisible --name '^Lumivane - Console$' 2>/dev/null | head -n 1)" || true
  [ -n "$console" ] && break
  sleep 0.5
done
if [ -z "$console" ]; then
  echo "the console did not appear; the program's output:" >&2
  cat "$log" >&2
  exit 1
fi
# Exit is the toolbar's first button: 8 pixels in, 20 wide, at the top of the console.
sleep 1
xdotool mousemove --window "$console" 18 11 click 1
for _ in $(seq 600); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$program" 2>/dev/null; then
  echo "the program did not end after Exit" >&2
  exit 1
fi
status=0
wait "$program" || status=$?
program=""
if [ "$status" -ne 0 ] || grep -q "Sanitizer\|runtime error" "$log"; then
  echo "the program's start and Exit failed (status $status):" >&2
  cat "$log" >&2
  exit 1
fi
echo "sanitized build: every test and a start and Exit of the program passed"
