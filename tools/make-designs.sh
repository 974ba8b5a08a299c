#!/usr/bin/env bash
# Writes the built-in designs, data/designs/*.lmv, with the project's own
# writer (tools/make-designs.cpp), built in build/ first. With --check it
# writes them to a temporary folder instead and fails, naming the files,
# when data/designs is not exactly that: a design edited by hand, or a
# change of the table not written out.
#
# usage: tools/make-designs.sh [--check] [MAKE_DESIGNS_PROGRAM]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
check=no
if [ "${1:-}" = --check ]; then
  check=yes
  shift
fi
program="${1:-}"
if [ -z "$program" ]; then
  cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
  taskset -c 0-8 cmake --build "$here/build" -j3 --target lumivane-make-designs > /dev/null
  program="$here/build/lumivane-make-designs"
fi
designs="$here/data/designs"
if [ "$check" = no ]; then
  rm -f "$designs"/*.lmv
  "$program" "$designs"
  ls "$designs"/*.lmv | wc -l
  exit 0
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
"$program" "$work"
if ! diff -r "$work" "$designs"; then
  echo "data/designs differs from what tools/make-designs.cpp writes: run tools/make-designs.sh" >&2
  exit 1
fi
