#!/usr/bin/env bash
# Times lumivane-render making a 3840x2160 picture of the default design, as
# a bitmap and as a PNG, end to end, against ImageMagick's radial gradient
# and GraphicsMagick's gradient of the same size in the same format, and
# prints the medians, each ratio against its aim, and the peak memory of
# lumivane-render for either format. Alongside runs the floor under any
# bitmap writer: `cp` of a file of the bitmap's size, already in the page
# cache, into the same folder over the copy before (putting 24.9 MB into the
# page cache and freeing the file it replaces, as a renderer does). Each run
# is timed by bench/RunTimer.cpp, which the script builds.
#
# usage: bench/compare_render.sh [RUNS]      (default 7 runs of each)
#   LUMIVANE_RENDER  the lumivane-render to time (default: build/lumivane-render,
#                    else the first build*/lumivane-render found)
#   CONVERT          ImageMagick's convert (default: /usr/bin/convert)
#   GM               GraphicsMagick's gm (default: /usr/bin/gm)
# Either is installed with apt-get when missing and the script runs as root.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-7}"
if ! [[ "$runs" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 [RUNS]" >&2
  exit 2
fi
size=3840x2160

source "$here/bench/find_render.sh"

# The tool at $1 when `$1 -version` names $2; else installs Debian package $3
# (as root, when the variable $4 was not set) and tries again.
find_tool() {
  local path="$1" banner="$2" package="$3" given="$4"
  is_tool() { "$path" -version 2>/dev/null | grep -q "$banner"; }
  if ! is_tool && [[ -z "$given" ]] && [[ "$(id -u)" == 0 ]] && command -v apt-get >/dev/null; then
    echo "installing $package ..." >&2
    apt-get update -qq >/dev/null && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$package" >/dev/null
  fi
  if ! is_tool; then
    echo "$banner not found at $path: install $package or set the variable for it" >&2
    exit 1
  fi
}
convert="${CONVERT:-/usr/bin/convert}"
gm="${GM:-/usr/bin/gm}"
find_tool "$convert" ImageMagick imagemagick "${CONVERT:-}"
find_tool "$gm" GraphicsMagick graphicsmagick "${GM:-}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"

# The timer: bench/RunTimer.cpp, built here. It starts each command itself
# and takes its wall time around that command alone, and its CPU time from
# the kernel to the microsecond: /usr/bin/time under the shell's clock, as
# this script used before, put about 12 ms of starting /usr/bin/time (and
# `env`) into every wall time here, which hid a third of a fast command's
# time, and told CPU time only to 10 ms. The start of one program stays in
# every figure, alike for all; `start.true` (the shell's /bin/true) shows it.
timer="$work/run_timer"
if ! c++ -O2 -o "$timer" "$here/bench/RunTimer.cpp"; then
  echo "could not build bench/RunTimer.cpp: a C++ compiler is needed" >&2
  exit 1
fi
# Our renderer loads Qt only for texts; set once, not with `env` per run.
export QT_QPA_PLATFORM=offscreen

# One run: its wall time and its CPU time (user and system) in milliseconds,
# as "WALL CPU"; a run that fails stops the script.
# Each run begins once the files before it are on the disk (`sync`, not
# timed): every command here writes 25 MB or more, and a run that began
# while the last one's file was still going to the disk would wait behind it.
run_ms() {
  sync
  if ! "$timer" "$work/time" "$@" >/dev/null 2>"$work/err"; then
    echo "failed: $*" >&2
    cat "$work/err" >&2
    exit 1
  fi
  awk '{ printf "%.1f %.1f\n", $1, $2 }' "$work/time"
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

names=(ours.bmp im.bmp gm.bmp ours.png im.png gm.png floor.cp start.true)
command_for() {
  case "$1" in
    ours.*) echo "$render" --size "$size" "out.${1#ours.}" ;;
    im.*) echo "$convert" -size "$size" radial-gradient:red-blue "x.${1#im.}" ;;
    gm.*) echo "$gm" convert -size "$size" gradient:red-blue "y.${1#gm.}" ;;
    floor.cp) echo cp same-size.bmp copy.bmp ;;
    start.true) echo /bin/true ;;
  esac
}

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
# The floor's source: a bitmap of the same size, read once so that it is in the page cache.
# shellcheck disable=SC2046
run_ms $(command_for ours.bmp) >/dev/null
cp out.bmp same-size.bmp
cat same-size.bmp >/dev/null
# One run of each first, so all start with their libraries in the cache.
for name in "${names[@]}"; do
  # shellcheck disable=SC2046
  run_ms $(command_for "$name") >/dev/null
  : >"$name.ms"
  : >"$name.cpu"
done
# Alternate them all, so a change of load falls on each alike.
for ((i = 0; i < runs; i++)); do
  for name in "${names[@]}"; do
    # shellcheck disable=SC2046
    read -r wall cpu < <(run_ms $(command_for "$name"))
    echo "$wall" >>"$name.ms"
    echo "$cpu" >>"$name.cpu"
  done
done
echo "load after:  $(cut -d' ' -f1-3 /proc/loadavg)"

expected=$((54 + (3840 * 3 + 3) / 4 * 4 * 2160))
actual=$(stat -c %s out.bmp)
if [[ "$actual" != "$expected" ]]; then
  echo "lumivane-render wrote $actual bytes, not the $expected of a 24-bit $size bitmap" >&2
  exit 1
fi
if [[ "$(head -c 8 out.png | od -An -tx1 | tr -d ' \n')" != 89504e470d0a1a0a ]]; then
  echo "lumivane-render did not write a PNG file" >&2
  exit 1
fi

declare -A ms cpu
for name in "${names[@]}"; do
  ms[$name]=$(median <"$name.ms")
  cpu[$name]=$(median <"$name.cpu")
  printf '%-10s median %6.1f ms wall, %6.1f ms CPU   wall of each run: %s\n' "$name" "${ms[$name]}" "${cpu[$name]}" \
    "$(tr '\n' ' ' <"$name.ms")"
done

# Peak resident memory of one run of lumivane-render for each format.
for format in bmp png; do
  # shellcheck disable=SC2046
  kb=$(/usr/bin/time -f %M $(command_for "ours.$format") 2>&1 >/dev/null | tail -1)
  printf 'lumivane-render %s peak memory: %.0f MB (aim: at most 100 MB)\n' "$format" "$(awk -v k="$kb" 'BEGIN { print k / 1024 }')"
done
echo "PNG size: lumivane-render $(stat -c %s out.png) bytes, ImageMagick $(stat -c %s x.png), GraphicsMagick $(stat -c %s y.png)"

# ratio LABEL OURS THEIRS AIM: how many times as fast ours is, against "at least" aim.
ratio() {
  awk -v label="$1" -v o="$2" -v t="$3" -v aim="$4" 'BEGIN {
    r = (o > 0) ? t / o : 0
    printf "%-32s %5.1f times as fast (aim: at least %s): %s\n", label, r, aim, (r >= aim) ? "met" : "missed"
  }'
}
for view in wall CPU; do
  if [[ "$view" == wall ]]; then declare -n t=ms; else declare -n t=cpu; fi
  echo "by $view time:"
  ratio "  BMP, against ImageMagick:" "${t[ours.bmp]}" "${t[im.bmp]}" 20
  ratio "  BMP, against GraphicsMagick:" "${t[ours.bmp]}" "${t[gm.bmp]}" 6
  ratio "  PNG, against ImageMagick:" "${t[ours.png]}" "${t[im.png]}" 15
  ratio "  PNG, against GraphicsMagick:" "${t[ours.png]}" "${t[gm.png]}" 6
  # The floor leaves out the one fill of the picture that the aim allows on top.
  if [[ "$view" == wall ]]; then
    awk -v b="${t[ours.bmp]}" -v f="${t[floor.cp]}" 'BEGIN {
      r = (f > 0) ? b / f : 0
      printf "%-32s %5.2f times cp of the same bytes (aim: at most 1.3): %s\n", "  BMP, against the floor:", r, (r <= 1.3) ? "met" : "missed"
    }'
  fi
  awk -v p="${t[ours.png]}" -v b="${t[ours.bmp]}" 'BEGIN {
    r = (b > 0) ? p / b : 0
    printf "%-32s %5.2f times our BMP time (aim: at most 1.5): %s\n", "  PNG, against our own BMP:", r, (r <= 1.5) ? "met" : "missed"
  }'
  unset -n t
done
