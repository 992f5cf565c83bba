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
  for n in $(seq 90 140); do
    [ -e /tmp/.X11-unix/X$n ] || [ -e /tmp/.X$n-lock ] || break
  done
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  _xvfb_pid=$!
  export DISPLAY=":$n"
  for _ in $(seq 50); do [ -e /tmp/.X11-unix/X$n ] && break; sleep 0.1; done
fi

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "Making the Wine prefix $WINEPREFIX (about 20 s)..."
  wineboot -i >/dev/null 2>&1
fi
wineserver -p >/dev/null 2>&1 &
