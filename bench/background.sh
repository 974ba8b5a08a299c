#!/usr/bin/env bash
# Times lumivane --set-background end to end on a 3840 × 2160 screen (Xvfb
# with openbox, no desktop: the root window's way), against lumivane-render
# making the same picture and against `lumivane --help`, the floor of starting
# and ending the program. Each round runs the three in turn, so a change of
# load falls on all alike; the medians are printed.
#
# usage: bench/background.sh [RUNS] [DESIGN.lmv]
#   RUNS    timed rounds (default 11), after one untimed round
#   DESIGN  the design to set (default: the start-up design)
#   LUMIVANE_RENDER  the lumivane-render to time (default: build/lumivane-render,
#                    else the first build*/lumivane-render found); lumivane is
#                    the one beside it
#   SIZE    the screen (default 3840x2160)
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
runs="${1:-11}"
design="${2:-}"
size="${SIZE:-3840x2160}"
if ! [[ "$runs" =~ ^[1-9][0-9]*$ && "$size" =~ ^[1-9][0-9]*x[1-9][0-9]*$ ]]; then
  echo "usage: $0 [RUNS] [DESIGN.lmv]" >&2
  exit 2
fi
source "$here/bench/find_render.sh"
program="$(dirname "$render")/lumivane"
set_args=(--set-background)
render_args=(--size "$size")
if [[ -n "$design" ]]; then
  set_args+=("$(realpath "$design")")
  render_args+=(--design "$(realpath "$design")")
fi

work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work"
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 50); do [[ -s "$work/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" HOME="$work" XDG_DATA_HOME="$work/data"
unset WAYLAND_DISPLAY XDG_CURRENT_DESKTOP QT_QPA_PLATFORM QT_SCALE_FACTOR DBUS_SESSION_BUS_ADDRESS
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
sleep 1

timed() {  # timed FILE COMMAND...: the wall time in ms appended to FILE
  local file="$1" start end
  shift
  start=$EPOCHREALTIME
  "$@" >/dev/null 2>&1
  end=$EPOCHREALTIME
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.1f\n", (e - s) * 1000 }' >>"$file"
}
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
for ((i = -1; i < runs; i++)); do
  target=set.ms renderer=render.ms floor=help.ms
  if ((i < 0)); then target=/dev/null renderer=/dev/null floor=/dev/null; fi
  timed "$target" "$program" "${set_args[@]}"
  timed "$renderer" "$render" "${render_args[@]}" picture.png
  timed "$floor" "$program" --help
done
echo "load after:  $(cut -d' ' -f1-3 /proc/loadavg)"
median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
printf '%-40s median %7.1f ms wall\n' "lumivane --set-background at $size:" "$(median set.ms)" \
  "lumivane-render --size $size:" "$(median render.ms)" "lumivane --help (start, exit):" "$(median help.ms)"
