#!/bin/bash
# Screenshots of every example for the guide and the README: builds the
# examples listed in examples/CMakeLists.txt (64-bit build), then, on a
# display of its own, runs each one, waits for its window (by title) and for
# its picture to settle, saves the client area to docs/images/NAME.png and
# types Escape to end it.
#
#   scripts/screenshots.sh [NAME...]     only the named examples
#
# Exit status 0 when every example gave its picture and ended with status 0.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh" imagemagick x11-apps xdotool
arch=x86_64

# Each example: name and window title, from its add_example line.
names=(); titles=()
pattern='^add_example\(([A-Za-z0-9_]+)[[:space:]]+[^[:space:]]+[[:space:]]+"([^"]*)"\)'
while IFS= read -r line; do
  if [[ $line =~ $pattern ]]; then
    if [ $# -eq 0 ] || [[ " $* " == *" ${BASH_REMATCH[1]} "* ]]; then
      names+=("${BASH_REMATCH[1]}"); titles+=("${BASH_REMATCH[2]}")
    fi
  fi
done <"$root/examples/CMakeLists.txt"
[ ${#names[@]} -gt 0 ] || { echo "screenshots.sh: no example to run" >&2; exit 2; }
for name in "${names[@]}"; do BUILD_TARGET=$name "$root/scripts/build.sh" "$arch"; done

# Always a display of our own: the same pictures whatever the user's screen.
WINE_OWN_DISPLAY=1
. "$root/scripts/wine-session.sh"
display_start
wine_session_start "$arch"

shot=$(mktemp --suffix=.png); previous=$(mktemp --suffix=.png)
# The examples run in a folder of their own: files they write stay out of the tree.
run_folder=$(mktemp -d)
at_exit 'rm -rf "$shot" "$previous" "$run_folder"'
mkdir -p "$root/docs/images"

# capture GEOMETRY FILE: the screen's rectangle GEOMETRY as a PNG file with
# no time stamp, so that the same picture gives the same file.
capture() {
  xwd -root -silent | convert xwd:- -crop "$1" +repage -strip \
    -define png:exclude-chunks=date,time "$2"
}

failed=0
for i in "${!names[@]}"; do
  name=${names[$i]}; title=${titles[$i]}
  (cd "$run_folder" && exec "$root/scripts/wine-run" "$arch" "$root/build/$arch/examples/$name.exe") \
    </dev/null >/dev/null 2>&1 &
  pid=$!
  problem=""

  # The window, by its exact title (regular expression characters escaped).
  regex="^$(printf '%s' "$title" | sed 's/[][\.*^$()+?{}|]/\\&/g')\$"
  window=""
  for _ in $(seq 200); do
    window=$(xdotool search --name "$regex" 2>/dev/null | head -n1 || true)
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  if [ -z "$window" ]; then
    problem="no window titled \"$title\" appeared"
  else
    # With no window manager the X window is exactly the client area.
    eval "$(xdotool getwindowgeometry --shell "$window")"
    geometry="${WIDTH}x${HEIGHT}+${X}+${Y}"
    # Drawn: more than one colour. Settled: the same picture a moment later
    # (an animation never settles; its last picture is kept).
    drawn=""
    for _ in $(seq 50); do
      capture "$geometry" "$shot"
      [ "$(convert "$shot" -format '%k' info:)" -gt 1 ] && { drawn=1; break; }
      sleep 0.1
    done
    if [ -z "$drawn" ]; then
      problem="nothing was drawn in its window"
    else
      for _ in $(seq 10); do
        cp "$shot" "$previous"; sleep 0.3; capture "$geometry" "$shot"
        cmp -s "$shot" "$previous" && break
      done
      install -m 644 "$shot" "$root/docs/images/$name.png"
      echo "screenshots.sh: docs/images/$name.png"
    fi
    xdotool windowfocus --sync "$window" key Escape 2>/dev/null || true
  fi

  # The example ends by itself once Escape is typed.
  for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    kill "$pid" 2>/dev/null || true
    problem="${problem:-it did not end when Escape was typed}"
  fi
  status=0; wait "$pid" || status=$?
  [ -n "$problem" ] || [ "$status" -eq 0 ] || problem="it ended with status $status"
  if [ -n "$problem" ]; then
    echo "screenshots.sh: $name: $problem" >&2
    failed=1
  fi
done
exit "$failed"
