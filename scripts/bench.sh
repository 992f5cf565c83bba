#!/bin/bash
# Sets up a Debian machine if needed, builds, and runs the benchmark under Wine
# on a display of its own. Arguments go to the benchmark (batch size and
# number of repetitions).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" >/dev/null
WINE_OWN_DISPLAY=1
. "$root/scripts/wine-session.sh"
echo "CPU: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ //'), $(nproc) cores"
echo "Wine: $(wine --version); display: Xvfb 1280x1024x24"
echo
wine "$root/build/bench/graphics_bench.exe" "$@"
