#!/bin/bash
# Builds the library natively with the memory backend (no window system, no
# emulator) under the address and undefined-behaviour sanitizers, and runs
# the core's tests and the drawing examples: build/native-sanitize. Arguments
# are passed to ctest (for example -R page).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tree=$root/build/native-sanitize
if ! command -v g++ >/dev/null || ! command -v cmake >/dev/null ||
   ! ls /usr/lib/*/libgtest.a /usr/lib/libgtest.a >/dev/null 2>&1; then
  apt-get install -y --no-install-recommends g++ cmake libgtest-dev >/dev/null
fi
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S "$root" -B "$tree" -DGRAPHICS_BACKEND=memory -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_FLAGS="$sanitize" -DCMAKE_CXX_FLAGS="$sanitize" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitize" -DGRAPHICS_BUILD_BENCH=OFF >/dev/null
cmake --build "$tree" -j"$(nproc)"
cd "$tree"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure "$@"
