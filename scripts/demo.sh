#!/bin/bash
# Builds the bar chart demo and runs it: natively on Linux by default (the
# SDL2 backend, build/native), or with --windows the Windows build under Wine
# (the 32-bit (i686) demo where this host runs 32-bit programs, otherwise the
# 64-bit (x86_64) one).
#
# With a display (DISPLAY set) the chart opens there and the script waits
# until the user types a key into it or closes it.
#
# With no display the demo runs on a display of its own: once the chart is
# drawn, a screenshot of its window is saved (build/native/screenshot.png;
# docs/screenshot.png with --windows) and a typed key ends it.
#
# Either way the script's exit status is the demo's.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
windows=""
case "${1:-}" in
  --windows) windows=1 ;;
  "") ;;
  *) echo "usage: scripts/demo.sh [--windows]" >&2; exit 2 ;;
esac
"$root/scripts/setup.sh" imagemagick x11-apps xdotool
if [ -n "$windows" ]; then
  . "$root/scripts/host-arch.sh"
  choose_archs
  if [ ${#run_archs[@]} -gt 1 ]; then
    arch=i686
    echo "demo.sh: running the 32-bit (i686) Windows demo under Wine"
  else
    arch=x86_64
    echo "demo.sh: running the 64-bit (x86_64) Windows demo under Wine; 32-bit not run: $i686_skipped_because"
  fi
  BUILD_TARGET=bar_chart "$root/scripts/build.sh" "$arch"
else
  echo "demo.sh: running the native demo (SDL2 backend): build/native"
  cmake -S "$root" -B "$root/build/native" >/dev/null
  cmake --build "$root/build/native" -j"$(nproc)" --target bar_chart
fi

headless=""
[ -z "${DISPLAY:-}" ] && headless=1
. "$root/scripts/wine-session.sh"
display_start
# start_demo: the demo in the foreground, with its output.
if [ -n "$windows" ]; then
  wine_session_start "$arch"
  start_demo() { wine_start "$root/build/$arch/bar_chart.exe"; }
else
  # A virtual display has no graphics processor: SDL's software renderer.
  [ -n "$headless" ] && export SDL_RENDER_DRIVER=${SDL_RENDER_DRIVER:-software}
  start_demo() { "$root/build/native/bar_chart"; }
fi

if [ -z "$headless" ]; then
  status=0
  start_demo || status=$?
  exit "$status"
fi

start_demo </dev/null >/dev/null 2>&1 &
demo_pid=$!

fail() {
  echo "demo.sh: $*" >&2
  kill "$demo_pid" 2>/dev/null || true
  exit 1
}

window=""
for _ in $(seq 200); do
  window=$(xdotool search --name '^Bar Chart$' 2>/dev/null | head -n1 || true)
  [ -n "$window" ] && break
  kill -0 "$demo_pid" 2>/dev/null || fail "the demo ended before its window appeared"
  sleep 0.05
done
[ -n "$window" ] || fail "no window titled \"Bar Chart\" appeared"

# Outer rectangle of the window on the screen: X, Y, WIDTH, HEIGHT.
eval "$(xdotool getwindowgeometry --shell "$window")"
geometry="${WIDTH}x${HEIGHT}+${X}+${Y}"

# The last bar (x 450..499, y 175..418 of the client area) is the last thing
# drawn: the chart is complete once it shows on the screen. With no window
# manager the X window is exactly the client area, so the slice below lies
# inside that bar.
screenshot=$(mktemp --suffix=.png)
at_exit 'rm -f "$screenshot"'
drawn=""
for _ in $(seq 100); do
  xwd -root -silent | convert xwd:- -crop "$geometry" +repage -strip \
    -define png:exclude-chunks=date,time "$screenshot"
  lit=$(convert "$screenshot" -crop 40x200+455+200 +repage -format '%[fx:maxima]' info:)
  if [ "$lit" != "0" ]; then drawn=1; break; fi
  sleep 0.1
done
[ -n "$drawn" ] || fail "the chart was not drawn"

# The window reaches the screen in pieces: the shot is kept once a second one,
# a moment later, is the same picture.
previous=$(mktemp --suffix=.png)
at_exit 'rm -f "$previous"'
for _ in $(seq 20); do
  cp "$screenshot" "$previous"
  sleep 0.2
  xwd -root -silent | convert xwd:- -crop "$geometry" +repage -strip \
    -define png:exclude-chunks=date,time "$screenshot"
  cmp -s "$screenshot" "$previous" && break
done

# The README's picture comes from the Windows build; the native one is kept
# beside the native build.
shot_file=$root/build/native/screenshot.png
[ -n "$windows" ] && shot_file=$root/docs/screenshot.png
mkdir -p "$(dirname "$shot_file")"
install -m 644 "$screenshot" "$shot_file"
echo "Saved $shot_file"

xdotool windowfocus --sync "$window" key space
status=0
wait "$demo_pid" || status=$?
exit "$status"
