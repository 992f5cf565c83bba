#!/bin/bash
# Installs what building and running the programs needs on Debian, and only
# what this host can use: the x86_64 mingw-w64 compilers and 64-bit Wine
# everywhere; the i686 compilers and 32-bit Wine (with the i386 architecture)
# only where the kernel runs 32-bit programs. Also CMake, GoogleTest's
# sources, Xvfb, xdotool, xwd, ImageMagick and the free font faces. Arguments name more packages
# (as name or name:arch). Does nothing that is already in place.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/host-arch.sh"

need=()
command -v g++ >/dev/null || need+=(g++)  # the native build (scripts/test-native.sh)
command -v x86_64-w64-mingw32-g++-posix >/dev/null || need+=(g++-mingw-w64-x86-64-posix)
[ -x /usr/lib/wine/wine64 ] || need+=(wine64)
command -v wineserver >/dev/null || need+=(wine)
if kernel_runs_i386; then
  command -v i686-w64-mingw32-g++-posix >/dev/null || need+=(g++-mingw-w64-i686-posix)
  dpkg -s wine32:i386 >/dev/null 2>&1 || need+=(wine32:i386)
fi
command -v cmake >/dev/null || need+=(cmake)
# The native build: the system compiler and GoogleTest built for it.
command -v g++ >/dev/null || need+=(g++)
dpkg -s libgtest-dev >/dev/null 2>&1 || need+=(libgtest-dev)
command -v make >/dev/null || need+=(make)
command -v Xvfb >/dev/null || need+=(xvfb)
command -v xdotool >/dev/null || need+=(xdotool)
command -v xwd >/dev/null || need+=(x11-apps)
# A stand-in named convert may be on the path: ask for the package itself.
dpkg -s imagemagick >/dev/null 2>&1 || need+=(imagemagick)
[ -f /usr/src/googletest/CMakeLists.txt ] || need+=(googletest)
# The native SDL2 backend and its tests (scripts/test-sdl2.sh).
for package in pkg-config libsdl2-dev libpng-dev libfreetype-dev libfontconfig-dev \
               libcups2-dev libx11-dev libgtest-dev; do
  dpkg -s "$package" >/dev/null 2>&1 || need+=("$package")
done
# Free faces that the prefix's font substitutes name (scripts/font-substitutes.reg).
dpkg -s fonts-liberation >/dev/null 2>&1 || need+=(fonts-liberation)
dpkg -s fonts-urw-base35 >/dev/null 2>&1 || need+=(fonts-urw-base35)
for extra in "$@"; do dpkg -s "$extra" >/dev/null 2>&1 || need+=("$extra"); done

if [ ${#need[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo
  case " ${need[*]}" in
    *:i386*) dpkg --print-foreign-architectures | grep -qx i386 ||
               $sudo dpkg --add-architecture i386 ;;
  esac
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${need[@]}"
fi
