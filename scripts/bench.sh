#!/bin/bash
# Sets up a Debian machine if needed, builds, and runs the benchmark under Wine
# on a display of its own: the 32-bit (i686) build where this host runs 32-bit
# programs, otherwise the 64-bit (x86_64) one. Arguments go to the drawing
# benchmark (batch size and number of repetitions); the other benchmarks
# (pages, input and text, font switches, shapes, images, the rasteriser)
# follow it with their defaults, and then the resident memory per window
# opened and closed (scripts/window-memory.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
. "$root/scripts/host-arch.sh"
choose_archs
arch=x86_64
[ ${#run_archs[@]} -gt 1 ] && arch=i686
benches=(graphics_bench pages_bench input_text_bench font_switch_bench shapes_bench image_bench image_puts_bench raster_bench)
for bench in "${benches[@]}" window_cycles; do
  BUILD_TARGET=$bench "$root/scripts/build.sh" "$arch" >/dev/null
done
WINE_OWN_DISPLAY=1
. "$root/scripts/wine-session.sh"
display_start
wine_session_start "$arch"
case "$arch" in
  x86_64) compiler=x86_64-w64-mingw32-g++-posix ;;
  i686) compiler=i686-w64-mingw32-g++-posix ;;
esac
echo "CPU: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //'), $(nproc) cores"
echo "Build: $(arch_name "$arch"), $compiler $("$compiler" -dumpversion), $WINEARCH prefix"
[ -z "$i686_skipped_because" ] || echo "       (32-bit not run: $i686_skipped_because)"
echo "Wine: $("$WINELOADER" --version) ($WINELOADER); display: Xvfb 1280x1024x24"
echo
wine_start "$root/build/$arch/bench/graphics_bench.exe" "$@"
for bench in "${benches[@]:1}"; do
  echo
  wine_start "$root/build/$arch/bench/$bench.exe"
done
echo
"$root/scripts/window-memory.sh" --compare "$arch"
