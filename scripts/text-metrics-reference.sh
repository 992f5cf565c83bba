#!/bin/bash
# Measures the sample texts of every font, size and direction with the
# Windows build (x86_64, under Wine) and writes them as the reference table
# the SDL2 build's text metrics are compared with (tests/sdl2/test_sdl2_text_metrics):
# tests/sdl2/text_metrics_windows.txt. Run it again when the size table or
# the faces change.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
BUILD_TARGET=text_metrics_table "$root/scripts/build.sh" x86_64 >/dev/null
. "$root/scripts/wine-session.sh"
display_start
wine_session_start x86_64
{
  echo "# text_width and text_height measured by the Windows build under Wine"
  echo "# (scripts/text-metrics-reference.sh): font size direction width height text"
  wine_start "$root/build/x86_64/tests/text_metrics_table.exe" | tr -d '\r'
} >"$root/tests/sdl2/text_metrics_windows.txt"
echo "wrote tests/sdl2/text_metrics_windows.txt"
