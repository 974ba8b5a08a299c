#!/usr/bin/env bash
# Installs what is missing (Debian 12, as root), builds Lumivane and starts
# the windowed program. Without a display it says so and points to the
# headless renderer instead.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/tools/setup-debian.sh"
build="${LUMIVANE_BUILD_DIR:-$here/build}"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$(nproc)" --target lumivane lumivane-render lumivane_help_file
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display here (neither DISPLAY nor WAYLAND_DISPLAY is set), so Lumivane's windows cannot open; $build/lumivane-render makes pictures without one (see the README, 'Rendering without windows')." >&2
  exit 1
fi
exec "$build/lumivane"
