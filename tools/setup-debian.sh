#!/usr/bin/env bash
# Installs every Debian 12 package that building and testing Lumivane needs.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail
packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libdeflate-dev zlib1g-dev
  # The desktop's recently used files, written through GLib's bookmark files.
  libglib2.0-dev
  # Fontconfig's configuration, read on a thread while Qt starts.
  libfontconfig-dev
  # The built-in designs' texts are set in DejaVu, which the package depends on.
  fonts-liberation2 fonts-dejavu-core fontconfig
  desktop-file-utils appstream shared-mime-info help2man dpkg-dev file lintian
  bubblewrap
  xvfb xdotool
  # Set as Desktop Background: the X protocol library with its RandR part
  # (the monitors' own rectangles) and its MIT-SHM part (the pixels handed
  # to the server in shared memory), and the settings tool and schemas it
  # drives; for its tests the session bus daemon, an X server with two
  # monitors side by side (the dummy video driver, its outputs placed by
  # xrandr), a window manager, and import for screenshots.
  libxcb1-dev libxcb-randr0-dev libxcb-shm0-dev libglib2.0-bin gsettings-desktop-schemas dbus-daemon
  xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils openbox imagemagick
  # tools/compare-windows.sh finds the console with xwininfo.
  x11-utils
  # XFCE's settings service for the background's tests (activated on a
  # private session bus), and its desktop and window manager for a look.
  xfconf xfdesktop4 xfwm4
  # Qt's Wayland platform, which the program falls back to where the X
  # server turns it away, and a headless compositor to test that on.
  qt6-wayland weston
  # The PNG writer's files are checked chunk by chunk and stream by stream
  # (bench/png_designs.sh); the bench's peer writes them too.
  pngcheck graphicsmagick
  # systemd-analyze checks the systemd user units of data/systemd.
  systemd
  # The profiles under bench/profiles: perf with its probes, and strace for
  # the system calls of a start.
  linux-perf strace
  # The accessibility tests read the windows' tree over the real AT-SPI bus:
  # its bus launcher and registry, and the client library's Python binding.
  at-spi2-core python3-gi gir1.2-atspi-2.0
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
