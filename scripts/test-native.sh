#!/bin/bash
# Builds the core's rasteriser and its tests natively with the system
# compiler under AddressSanitizer and UndefinedBehaviorSanitizer in
# build/native-sanitize, and runs them. Arguments are passed to ctest.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
tree=$root/build/native-sanitize
if ! command -v g++ >/dev/null || ! command -v cmake >/dev/null ||
   ! ls /usr/lib/*/libgtest.a /usr/lib/libgtest.a >/dev/null 2>&1; then
  apt-get install -y --no-install-recommends g++ cmake libgtest-dev >/dev/null
fi
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S "$root" -B "$tree" -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
cmake --build "$tree" -j"$(nproc)"
cd "$tree"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure "$@"
