#!/bin/bash
# Builds the library natively with the SDL2 backend (build/native-sdl2) and
# runs its tests in real windows on an Xvfb display of its own, with the
# PDF print queue of scripts/print-queue.sh: the SDL2 tests (tests/sdl2), the
# demo and every example among them, the programs built against the library
# each way a user can (add_subdirectory, find_package, pkg-config), and the
# Wine suite's tests that run on both builds (the drawing operation's table
# among them). With
# SANITIZE=thread the build is build/native-sdl2-tsan, under
# ThreadSanitizer. Arguments are passed to ctest (for example -R input).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" cups printer-driver-cups-pdf poppler-utils
tree=$root/build/native-sdl2
flags=()
leave_out=()
if [ "${SANITIZE:-}" = thread ]; then
  # The consumer programs are built without the sanitizer and cannot link
  # to a library built with it; they test recipes, not threads.
  leave_out=(-E '^test_sdl2_consumer_')
  tree=$root/build/native-sdl2-tsan
  tsan="-fsanitize=thread -fno-omit-frame-pointer"
  flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_C_FLAGS=$tsan"
         "-DCMAKE_CXX_FLAGS=$tsan -include $root/tests/sdl2/tsan_timed_lock.h"
         "-DCMAKE_EXE_LINKER_FLAGS=$tsan")
fi
cmake -S "$root" -B "$tree" -DGRAPHICS_BACKEND=sdl2 -DGRAPHICS_BUILD_BENCH=OFF "${flags[@]}" >/dev/null
# The SDL2 tests and what they run; the rest of the tree has its own scripts.
targets=(graphics bar_chart sdl2_scene_reference sdl2_close_exits sdl2_print_without_queue
         hello fonts plot patterns bounce paint rubber_band clock sprites events
         sprite_sheet)
for source in "$root"/tests/sdl2/test_sdl2_*.cpp; do targets+=("$(basename "$source" .cpp)"); done
# The Wine suite's tests that run on both builds (tests/portable_tests.cmake).
for name in $(sed -n '/^set(GRAPHICS_PORTABLE_TESTS/,/)/p' "$root/tests/portable_tests.cmake" |
               sed 's/^set(GRAPHICS_PORTABLE_TESTS//; s/)//'); do
  targets+=("test_sdl2_shared_${name#test_}")
done
cmake --build "$tree" -j"$(nproc)" --target "${targets[@]}"

WINE_OWN_DISPLAY=1
. "$root/scripts/wine-session.sh"
display_start
# The default print queue "PDF", writing its jobs to build/print-output.
. "$root/scripts/print-queue.sh"
cd "$tree"
# Xvfb has no graphics processor: SDL's own software renderer presents, not
# a software OpenGL whose worker threads would take the shared cores.
export SDL_RENDER_DRIVER=${SDL_RENDER_DRIVER:-software}
export SDL_FRAMEBUFFER_ACCELERATION=${SDL_FRAMEBUFFER_ACCELERATION:-0}
# The windows share one screen: one test program at a time.
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" ctest --output-on-failure -R '^test_sdl2_' "${leave_out[@]}" "$@"
