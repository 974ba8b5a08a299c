#!/usr/bin/env bash
# Checks that tests/ mirrors src/: every tests/DIR/XTest.cpp, or
# XAspectTest.cpp for one aspect of X, tests a source src/DIR/X.h or
# src/DIR/X.cpp in the same folder. Prints each test file without its
# source and exits 1 if there is any.
set -euo pipefail
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
cd "$root"
stray=0
while IFS= read -r test; do
    rel="${test#tests/}"
    dir="$(dirname "$rel")"
    name="$(basename "$rel" Test.cpp)"
    found=""
    for source in "src/$dir"/*.h "src/$dir"/*.cpp; do
        [[ -e "$source" ]] || continue
        stem="$(basename "${source%.*}")"
        # The source's name whole, or followed by an aspect that starts a new word.
        if [[ "$name" == "$stem" || ( "$name" == "$stem"* && "${name:${#stem}:1}" =~ [A-Z] ) ]]; then
            found="$source"
            break
        fi
    done
    if [[ -z "$found" ]]; then
        echo "$test: no src/$dir/$name.h or .cpp, nor a source whose name it starts with"
        stray=1
    fi
done < <(find tests -name '*Test.cpp' -not -path 'tests/support/*' | sort)
exit "$stray"
