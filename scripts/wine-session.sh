# Sourced by the run scripts. Gives them:
#   at_exit COMMAND          runs COMMAND when the script ends (last added, first run)
#   display_start            one Xvfb display for the run, unless a display is
#                            already there and WINE_OWN_DISPLAY is unset
#   wine_session_start ARCH  the Wine prefix of build/ARCH, fully made, and one
#                            Wine server for it, kept until wine_session_stop
#   wine_session_stop        ends that server and every program of the prefix
#   wine_start PROGRAM ...   runs a program with the loader of the session's ARCH
root=${root:?}
. "$root/scripts/host-arch.sh"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

_at_exit=()
at_exit() { _at_exit=("$1" "${_at_exit[@]}"); }
_run_at_exit() {
  local command
  for command in "${_at_exit[@]}"; do eval "$command" || true; done
}
trap _run_at_exit EXIT

_xvfb_pid=""
display_start() {
  [ -n "${DISPLAY:-}" ] && [ -z "${WINE_OWN_DISPLAY:-}" ] && return 0
  # Xvfb picks a free display number itself and reports it.
  local display_file
  display_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
  _xvfb_pid=$!
  at_exit 'kill "$_xvfb_pid" >/dev/null 2>&1'
  for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n1 "$display_file")"
  rm -f "$display_file"
}

# The server script picks the 64-bit server where both are installed; one
# server serves 64-bit and 32-bit prefixes alike.
_wineserver() { wineserver "$@" </dev/null >/dev/null 2>&1; }

# Each build has a prefix of its own kind, made by its own loader: a 64-bit
# prefix for the 64-bit build, a 32-bit one for the 32-bit build, so each
# suite runs as on a Windows of that architecture.
_wine_session=""
wine_session_start() {
  local arch=$1
  export WINELOADER
  WINELOADER=$(wine_loader "$arch")
  export WINEPREFIX=$root/build/$arch/wineprefix
  case "$arch" in x86_64) export WINEARCH=win64 ;; i686) export WINEARCH=win32 ;; esac
  [ -n "${_wine_stop_added:-}" ] || { at_exit wine_session_stop; _wine_stop_added=1; }
  _wine_session=$arch

  # A prefix is made once, and completely: its first start runs set-up
  # programs that go on after wineboot returns, and a program started
  # meanwhile can wait on them for minutes. The server is not kept for this
  # start, so waiting for it to end waits for all of them.
  local made=$WINEPREFIX/.made-by-first-start
  if [ ! -f "$made" ]; then
    echo "Making the $(arch_name "$arch") Wine prefix $WINEPREFIX (about 20 s)..."
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    "$WINELOADER" wineboot -i </dev/null >/dev/null 2>&1 || true
    if ! timeout 300 wineserver -w </dev/null >/dev/null 2>&1; then
      echo "The first start of the Wine prefix did not end within 300 s" >&2
      _wineserver -k
      return 1
    fi
    [ -f "$WINEPREFIX/system.reg" ] || { echo "Wine could not make $WINEPREFIX" >&2; return 1; }
    touch "$made"
  fi

  # Start the server and Wine's own services now, detached from our output:
  # processes started later (under ctest) would otherwise inherit its pipes
  # through them, and ctest would wait for those pipes forever.
  _wineserver -p
  "$WINELOADER" wineboot </dev/null >/dev/null 2>&1 ||
    echo "wine-session.sh: starting Wine in $WINEPREFIX failed" >&2
  # The numbered fonts' faces, substituted by free faces of the host.
  "$WINELOADER" regedit /S "Z:$root/scripts/font-substitutes.reg" </dev/null >/dev/null 2>&1 ||
    echo "wine-session.sh: the font substitutes could not be set in $WINEPREFIX" >&2
  # The Xvfb display started here has no window manager: windows are Wine's
  # own there. On a display of the user's, the window manager keeps them.
  if [ -n "$_xvfb_pid" ]; then
    "$WINELOADER" regedit /S "Z:$root/scripts/no-window-manager.reg" </dev/null >/dev/null 2>&1 ||
      echo "wine-session.sh: the window-manager setting could not be made in $WINEPREFIX" >&2
  else
    "$WINELOADER" reg delete 'HKCU\Software\Wine\X11 Driver' /v Managed /f </dev/null >/dev/null 2>&1 || true
  fi
}

wine_session_stop() {
  [ -n "$_wine_session" ] || return 0
  _wineserver -k
  _wine_session=""
}

wine_start() { "$root/scripts/wine-run" "$_wine_session" "$@"; }
