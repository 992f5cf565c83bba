#!/bin/bash
# Sets up a Debian machine if needed, runs the core's native tests under the
# sanitizers (scripts/test-native.sh: no Wine, seconds), then builds and runs
# every test under Wine on a display of its own: the 64-bit build on every host, the 32-bit build as
# well where the host runs 32-bit programs. Each build has one Wine prefix and
# server for its whole run. Arguments are passed to ctest (for example
# -R keyboard).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/host-arch.sh"

# The print queue's client library, for each architecture whose Wine loads it.
native=$(dpkg --print-architecture 2>/dev/null || echo amd64)
print_packages=(cups printer-driver-cups-pdf poppler-utils "libcups2:$native")
kernel_runs_i386 && print_packages+=(libcups2:i386)
"$root/scripts/setup.sh" "${print_packages[@]}"
echo "=== native build, memory backend, sanitizers: build/native-sanitize"
native_result=passed
if ! "$root/scripts/test-native.sh"; then native_result=FAILED; fi
echo "=== native build, SDL2 backend, real windows on Xvfb: build/native-sdl2"
sdl2_result=passed
if ! "$root/scripts/test-sdl2.sh"; then sdl2_result=FAILED; fi
"$root/scripts/build.sh"

choose_archs
if [ ${#run_archs[@]} -gt 1 ]; then
  echo "test.sh: testing the 64-bit (x86_64) and the 32-bit (i686) builds"
else
  echo "test.sh: testing the 64-bit (x86_64) build only; 32-bit (i686) skipped: $i686_skipped_because"
fi

WINE_OWN_DISPLAY=1
. "$root/scripts/wine-session.sh"
display_start
[ -x "$root/scripts/print-queue.sh" ] && . "$root/scripts/print-queue.sh"

# Consuming the library from its source tree (add_subdirectory, FetchContent)
# is the same CMake work for either architecture and takes a minute and a half
# per build: the second build leaves those two out; its installed package,
# pkg-config file and DLL are still consumed.
source_consumers='^consumer_(add_subdirectory|fetch_content)$'

summary=("native (memory backend, sanitizers): $native_result"
         "native (SDL2 backend): $sdl2_result")
status=0
[ "$native_result" = passed ] || status=1
[ "$sdl2_result" = passed ] || status=1
for arch in "${run_archs[@]}"; do
  echo
  echo "=== $(arch_name "$arch") build: build/$arch"
  start=$SECONDS
  result=passed
  leave_out=()
  if [ "$arch" != "${run_archs[0]}" ]; then
    leave_out=(-E "$source_consumers")
    echo "test.sh: the source-tree consumer projects ran with the $(arch_name "${run_archs[0]}") build"
  fi
  if ! wine_session_start "$arch"; then
    result="FAILED (Wine could not start)"; status=1
  elif ! (cd "$root/build/$arch" && ctest --output-on-failure "${leave_out[@]}" "$@"); then
    result=FAILED; status=1
  fi
  wine_session_stop
  summary+=("$(arch_name "$arch"): $result in $((SECONDS - start)) s")
done

echo
printf 'test.sh: %s\n' "${summary[@]}"
[ -z "$i686_skipped_because" ] || echo "test.sh: 32-bit (i686) not tested: $i686_skipped_because"
exit "$status"
