#!/bin/bash
# Times every drawing call natively (the SDL2 backend, build/native) and the
# same program built for Windows and run under Wine (build/x86_64), one after
# the other on one display of their own, and prints them side by side
# (bench/calls.cpp). Then the native presenting benchmark: a 1920 x 1080
# frame against the raw SDL2 calls, and the 640 x 480 scene of sprites,
# lines and texts (bench/sdl2/present.cpp). Arguments go to calls_bench
# (batch size and number of repetitions). The load average is printed before
# and after: the figures are only comparable on a quiet machine.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
cmake -S "$root" -B "$root/build/native" >/dev/null
cmake --build "$root/build/native" -j"$(nproc)" --target calls_bench bench_sdl2_present >/dev/null
BUILD_TARGET=calls_bench "$root/scripts/build.sh" x86_64 >/dev/null

# Room for a 1920 x 1080 window.
export XVFB_SCREEN=2048x1200x24
WINE_OWN_DISPLAY=1
. "$root/scripts/wine-session.sh"
display_start
wine_session_start x86_64
export SDL_RENDER_DRIVER=${SDL_RENDER_DRIVER:-software}
export SDL_FRAMEBUFFER_ACCELERATION=${SDL_FRAMEBUFFER_ACCELERATION:-0}

echo "CPU: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //'), $(nproc) cores"
echo "Native: $(g++ -dumpversion) (Release), SDL2 $(pkg-config --modversion sdl2), renderer $SDL_RENDER_DRIVER; Windows: x86_64 build under $("$WINELOADER" --version)"
echo "Load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
native=$(mktemp) windows=$(mktemp)
at_exit 'rm -f "$native" "$windows"'
"$root/build/native/bench/sdl2/calls_bench" "$@" >"$native"
wine_start "$root/build/x86_64/bench/calls_bench.exe" "$@" | tr -d '\r' >"$windows"
head -n1 "$native"
printf '%-36s %10s %10s %8s\n' call native Wine Wine/native
# Lines after the first: the call's name (with spaces), then its figure.
paste -d'\t' <(tail -n +2 "$native") <(tail -n +2 "$windows") | awk -F'\t' '{
  n = split($1, a, " "); m = split($2, b, " ");
  name = $1; sub(/ +[0-9.]+$/, "", name);
  printf "%-36s %10.3f %10.3f %8.2f\n", name, a[n], b[m], (a[n] > 0 ? b[m] / a[n] : 0) }'
echo
"$root/build/native/bench/sdl2/bench_sdl2_present"
echo "Load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
