#!/usr/bin/env bash
# tools/run.sh on a finished build (LUMIVANE_SKIP_BUILD=1). Without a
# display it exits 0 and every PNG file it names is there, made by this run;
# with an X11 or a Wayland display it starts the windowed program.
#
#   run_command_test.sh SOURCE_FOLDER BUILD_FOLDER
set -uo pipefail
source="$1"
build="$2"
work="$(mktemp -d "${TMPDIR:-/tmp}/lumivane-run.XXXXXX")"
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
  echo "FAILED: $1" >&2
  [ -f "$work/said" ] && sed 's/^/  /' "$work/said" >&2
  failures=$((failures + 1))
}
# run BUILD_FOLDER ENV_ARGS...: tools/run.sh under `env ENV_ARGS`, what it
# says in $work/said.
run() {
  local folder="$1"
  shift
  env "$@" LUMIVANE_BUILD_DIR="$folder" LUMIVANE_SKIP_BUILD=1 bash "$source/tools/run.sh" >"$work/said" 2>&1
}
pictures_named() { grep -oE '/[^ ]*\.png' "$work/said" | sort -u; }

# No display. Run twice: the second run has to make again what the first named.
if ! run "$build" -u DISPLAY -u WAYLAND_DISPLAY; then
  fail "without a display: exit status not 0"
else
  mapfile -t pictures < <(pictures_named)
  [ "${#pictures[@]}" -ge 2 ] || fail "without a display: the start-up and the sample picture are not both named"
  rm -f "${pictures[@]}"
  run "$build" -u DISPLAY -u WAYLAND_DISPLAY || fail "without a display, again: exit status not 0"
  for picture in "${pictures[@]}"; do
    if [ "$(head -c 8 "$picture" 2>/dev/null | od -An -tx1 | tr -d ' \n')" != 89504e470d0a1a0a ]; then
      fail "without a display: $picture is not a PNG file made by the run"
    fi
  done
  grep -q "xvfb-run" "$work/said" || fail "without a display: it does not say how to start the windows"
fi

# A display of either kind starts the program: a stand-in here.
mkdir "$work/stand-in"
printf '#!/bin/sh\necho "windowed program started"\n' >"$work/stand-in/lumivane"
chmod +x "$work/stand-in/lumivane"
for display in "-u WAYLAND_DISPLAY DISPLAY=:7" "-u DISPLAY WAYLAND_DISPLAY=wayland-7"; do
  # shellcheck disable=SC2086 # the words are env's arguments
  if ! run "$work/stand-in" $display || ! grep -qx "windowed program started" "$work/said"; then
    fail "with $display: the windowed program did not start"
  fi
done

[ "$failures" -eq 0 ] || exit 1
echo "tools/run.sh: pictures without a display, the program with one"
