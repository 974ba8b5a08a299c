#!/usr/bin/env bash
# Installs what is missing (Debian 12, as root), builds Lumivane without its
# tests and benchmarks, makes the Debian package with CPack and checks it
# with lintian. The package lands in build-deb/ (or LUMIVANE_DEB_BUILD_DIR).
# Arguments go to cmake, for example -DLUMIVANE_HOMEPAGE=https://... to name
# the project's home page.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ "$(id -u)" -eq 0 ]; then bash "$here/tools/setup-debian.sh"; fi
build="${LUMIVANE_DEB_BUILD_DIR:-$here/build-deb}"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DLUMIVANE_BUILD_TESTS=OFF -DLUMIVANE_BUILD_BENCH=OFF "$@"
cmake --build "$build" -j "$(nproc)"
rm -f "$build"/lumivane_*.deb
(cd "$build" && cpack -G DEB)
deb="$(ls "$build"/lumivane_*.deb)"
echo "package: $deb"
# lintian exits non-zero on errors; warnings are printed and left to the reader.
lintian --info "$deb"
