#!/bin/bash
# Configures and builds with the cross compilers, one tree per architecture:
# build/x86_64 (64-bit) always, build/i686 (32-bit) where its compilers are
# installed. `scripts/build.sh ARCH...` builds only those; BUILD_TARGET names
# one target to build instead of everything.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
archs=("$@")
if [ ${#archs[@]} -eq 0 ]; then
  archs=(x86_64)
  command -v i686-w64-mingw32-g++-posix >/dev/null && archs+=(i686)
fi
for arch in "${archs[@]}"; do
  [ -f "$root/cmake/mingw-$arch.cmake" ] || { echo "build.sh: no toolchain for \"$arch\"" >&2; exit 2; }
  tree=$root/build/$arch
  cmake -S "$root" -B "$tree" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-$arch.cmake" \
    -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$tree" -j"$(nproc)" ${BUILD_TARGET:+--target "$BUILD_TARGET"}
done
