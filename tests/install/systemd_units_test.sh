#!/usr/bin/env bash
# The systemd user units of data/systemd pass systemd-analyze verify with
# nothing to say: no unknown key, no missing manual page, a program that runs.
# The service names its program bare (systemd finds it in /usr/bin or
# /usr/local/bin); here a copy names the build's own, the only change.
# Exits 77 (skipped) where systemd-analyze is not installed.
#
#   systemd_units_test.sh SOURCE_FOLDER BUILD_FOLDER
set -uo pipefail
source="$1"
build="$2"
if ! command -v systemd-analyze > /dev/null; then
  echo "systemd-analyze not found (Debian's systemd package): skipped"
  exit 77
fi
work="$(mktemp -d "${TMPDIR:-/tmp}/lumivane-units.XXXXXX")"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/units" "$work/runtime" "$work/man/man1"
chmod 700 "$work/runtime"
service=lumivane-random-background.service
timer=lumivane-random-background.timer
failures=0
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }

grep -qx 'ExecStart=lumivane --set-background --random' "$source/data/systemd/$service" ||
  fail "the service runs lumivane --set-background --random"
grep -qx 'Persistent=true' "$source/data/systemd/$timer" || fail "the timer makes up a day missed"
grep -qx 'OnCalendar=daily' "$source/data/systemd/$timer" || fail "the timer runs once a day"
sed "s|^ExecStart=lumivane |ExecStart=$build/lumivane |" "$source/data/systemd/$service" > "$work/units/$service"
cp "$source/data/systemd/$timer" "$work/units/$timer"
# The manual page the units name, as the build made it.
if [ -e "$build/man/lumivane.1.gz" ]; then
  cp "$build/man/lumivane.1.gz" "$work/man/man1/"
  man_option=()
else
  man_option=(--man=no)
fi
said="$(cd "$work/units" && XDG_RUNTIME_DIR="$work/runtime" MANPATH="$work/man" \
  systemd-analyze verify --user "${man_option[@]}" "./$timer" "./$service" 2>&1)"
status=$?
[ "$status" -eq 0 ] || fail "systemd-analyze verify exits $status"
[ -z "$said" ] || fail "systemd-analyze verify has something to say: $said"
[ "$failures" -eq 0 ] && echo "the units pass systemd-analyze verify"
[ "$failures" -eq 0 ]
