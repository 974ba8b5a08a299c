#!/usr/bin/env bash
# Installs what is missing (Debian 12, as root), builds Lumivane and starts
# the windowed program. Without a display, where the windows cannot open,
# lumivane-render makes the pictures of the start-up design and of the
# sample design in the build folder instead; it says where they are and how
# to start the windows, and exits 0.
#
# LUMIVANE_BUILD_DIR: the build folder, build/ unless given.
# LUMIVANE_SKIP_BUILD=1: it is built already; nothing is installed,
# configured or built.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${LUMIVANE_BUILD_DIR:-$here/build}"
if [ "${LUMIVANE_SKIP_BUILD:-}" != 1 ]; then
  bash "$here/tools/setup-debian.sh"
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
  cmake --build "$build" -j "$(nproc)" --target lumivane lumivane-render lumivane_help_file
fi
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$build/lumivane"
fi

build="$(cd "$build" && pwd)"
sample="$here/tests/design/data/sampler.lmv"
"$build/lumivane-render" "$build/startup.png"
echo "No display here (neither DISPLAY nor WAYLAND_DISPLAY is set), so Lumivane's windows cannot open."
echo "lumivane-render made the pictures instead:"
echo "  the start-up design: $build/startup.png"
if [ -f "$sample" ]; then
  "$build/lumivane-render" --design "$sample" "$build/sampler.png"
  echo "  the sample design ($sample): $build/sampler.png"
fi
echo "To start the windows, run 'bash $here/tools/run.sh' in a desktop session,"
echo "or on a virtual screen: xvfb-run -a bash $here/tools/run.sh"
