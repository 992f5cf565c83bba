#!/bin/bash
# Sets up a Debian machine if needed, builds, and runs every test under Wine on
# a display of its own, with one Wine prefix and server for the whole run.
# Arguments are passed to ctest (for example -R keyboard).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" cups printer-driver-cups-pdf libcups2:i386 poppler-utils
"$root/scripts/build.sh"
WINE_OWN_DISPLAY=1
. "$root/scripts/wine-session.sh"
[ -x "$root/scripts/print-queue.sh" ] && . "$root/scripts/print-queue.sh"
cd "$root/build"
ctest --output-on-failure "$@"
