#!/bin/bash
# Resident memory of a process that opens and closes windows, read from the
# host (VmRSS in /proc/PID/status of the Wine process) after a warm-up and
# after the cycles that follow it. The program is tests/programs/window_cycles.
#
#   scripts/window-memory.sh [CYCLES [WIDTH HEIGHT]]
#       builds window_cycles for x86_64, starts Wine on a display of its own
#       and compares the plain Win32 program (and its parts) with the library
#       (defaults: 100 cycles of 1920 x 1080 after 5 of warm-up)
#   scripts/window-memory.sh --compare ARCH [CYCLES [WIDTH HEIGHT]]
#       the same comparison in the Wine session already running (bench.sh's)
#   scripts/window-memory.sh --run ARCH PROGRAM MODE WARM_UP CYCLES WIDTH HEIGHT [LIMIT_KB]
#       one measurement in the Wine session already running (the test suite's
#       or bench.sh's); with LIMIT_KB, ends with status 1 when the growth per
#       cycle exceeds LIMIT_KB
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

resident_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

# Reads a line from the program; fails unless it is $1.
expect_line() {
  local line=""
  if ! IFS= read -r -t 300 line <&"${cycles[0]}"; then
    echo "window-memory.sh: the program ended or went silent before \"$1\"" >&2
    return 1
  fi
  line=${line%$'\r'}
  [ "$line" = "$1" ] || { echo "window-memory.sh: expected \"$1\", got \"$line\"" >&2; return 1; }
}

measure() {
  local arch=$1 program=$2 mode=$3 warm_up=$4 count=$5 width=$6 height=$7 limit=${8:-}
  # The loader is exec'd in place: the coprocess is the Wine process itself.
  coproc cycles { exec "$root/scripts/wine-run" "$arch" "$program" "$mode" "$warm_up" "$count" "$width" "$height"; }
  local pid=$cycles_PID
  expect_line warm
  local before
  before=$(resident_kb "$pid")
  local start=$EPOCHREALTIME
  echo >&"${cycles[1]}"
  expect_line done
  local after
  after=$(resident_kb "$pid")
  local seconds
  seconds=$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.2f", b - a }')
  echo >&"${cycles[1]}"
  local status=0
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || { echo "window-memory.sh: $mode ended with status $status" >&2; return 1; }
  local growth=$(( (after - before) / count ))
  printf '%-17s %5d x %-5d %4d cycles in %7s s  VmRSS %8d kB -> %8d kB  %+6d kB per cycle\n' \
    "$mode" "$width" "$height" "$count" "$seconds" "$before" "$after" "$growth"
  if [ -n "$limit" ] && [ "$growth" -gt "$limit" ]; then
    echo "window-memory.sh: $mode grew by $growth kB per cycle, more than $limit kB" >&2
    return 1
  fi
}

# The comparison table: the plain program's parts, the plain program, the
# plain program that leaves its windows to the end of their threads, and the
# library.
compare() {
  local arch=$1 count=${2:-100} width=${3:-1920} height=${4:-1080}
  local program=$root/build/$arch/tests/window_cycles.exe
  echo "Resident memory per window opened and closed ($(arch_name "$arch") build, $("$(wine_loader "$arch")" --version))"
  local mode
  for mode in plain-pages plain-window plain plain-undestroyed library; do
    measure "$arch" "$program" "$mode" 5 "$count" "$width" "$height"
  done
}

case "${1:-}" in
  --run) shift; measure "$@"; exit ;;
  --compare) shift; . "$root/scripts/host-arch.sh"; compare "$@"; exit ;;
esac

arch=x86_64
BUILD_TARGET=window_cycles "$root/scripts/build.sh" "$arch" >/dev/null
WINE_OWN_DISPLAY=1
. "$root/scripts/wine-session.sh"
display_start
wine_session_start "$arch"
compare "$arch" "$@"
