# Sourced by the run scripts: starts one Xvfb display (unless a display is
# already there and WINE_OWN_DISPLAY is unset) and one Wine prefix and server
# for the whole run, and stops them on exit.
root=${root:?}
export WINEPREFIX=${WINEPREFIX:-$root/build/wineprefix}
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

_xvfb_pid=""
wine_session_stop() {
  wineserver -k >/dev/null 2>&1 || true
  [ -n "$_xvfb_pid" ] && kill "$_xvfb_pid" >/dev/null 2>&1 || true
}
trap wine_session_stop EXIT

if [ -z "${DISPLAY:-}" ] || [ -n "${WINE_OWN_DISPLAY:-}" ]; then
  # Xvfb picks a free display number itself and reports it.
  _display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$_display_file" >/dev/null 2>&1 &
  _xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$_display_file" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n1 "$_display_file")"
  rm -f "$_display_file"
fi

# Start the server and Wine's own services now, detached from our output:
# processes started later (under ctest) would otherwise inherit its pipes
# through them, and ctest would wait for those pipes forever.
mkdir -p "$WINEPREFIX"
wineserver -p </dev/null >/dev/null 2>&1
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "Making the Wine prefix $WINEPREFIX (about 20 s)..."
  wineboot -i </dev/null >/dev/null 2>&1
else
  wineboot </dev/null >/dev/null 2>&1
fi
