# Sourced by the run scripts: which Windows builds this host can run, and the
# Wine loader for each.
#
# Two architectures are built: x86_64 (64-bit, run everywhere) and i686
# (32-bit, run only where the host can). Each has its own build tree,
# build/<arch>, with its own Wine prefix, build/<arch>/wineprefix.
root=${root:?}

# The Wine loader that runs programs of architecture $1 (x86_64 or i686).
wine_loader() {
  "$root/scripts/wine-loader" "$1"
}

# Whether the kernel runs 32-bit x86 programs at all. Some x86-64 kernels are
# built or booted without their 32-bit layer; what is installed says nothing
# about that, and on a fresh machine no 32-bit program may be installed yet.
# So the question is answered by running one: a 95-byte static i386 program
# written here, which only asks the kernel to end it with status 42. Where
# the kernel runs it, 32-bit programs run; where it answers "Exec format
# error", they do not. The system's own 32-bit loader, where installed, is
# asked as well, so that a probe refused for any other reason (a folder that
# forbids running programs, say) cannot hide a working 32-bit layer.
kernel_runs_i386() {
  if [ -z "${_kernel_runs_i386:-}" ]; then
    _kernel_runs_i386=no
    local folder probe
    folder="$root/build"
    mkdir -p "$folder"
    probe=$(mktemp "$folder/i386-probe.XXXXXX")
    # ELF header (52 bytes), one loadable segment (32 bytes), then the code:
    # xor ebx, ebx; mov bl, 42; mov eax, 1 (exit); int 0x80.
    printf '\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00'`
          `'\x02\x00\x03\x00\x01\x00\x00\x00\x54\x80\x04\x08\x34\x00\x00\x00'`
          `'\x00\x00\x00\x00\x00\x00\x00\x00\x34\x00\x20\x00\x01\x00\x00\x00'`
          `'\x00\x00\x00\x00'`
          `'\x01\x00\x00\x00\x00\x00\x00\x00\x00\x80\x04\x08\x00\x80\x04\x08'`
          `'\x5f\x00\x00\x00\x5f\x00\x00\x00\x05\x00\x00\x00\x00\x10\x00\x00'`
          `'\x31\xdb\xb3\x2a\xb8\x01\x00\x00\x00\xcd\x80' >"$probe"
    chmod +x "$probe"
    local status=0
    "$probe" >/dev/null 2>&1 || status=$?
    rm -f "$probe"
    if [ "$status" -eq 42 ]; then
      _kernel_runs_i386=yes
    elif [ -x /lib/ld-linux.so.2 ] && /lib/ld-linux.so.2 --version >/dev/null 2>&1; then
      _kernel_runs_i386=yes
    fi
  fi
  [ "$_kernel_runs_i386" = yes ]
}

# Decides which builds are run here. Sets `run_archs` (x86_64 always, then
# i686 where it can run) and, when the 32-bit build is left out,
# `i686_skipped_because`. 32-bit programs run only if the kernel runs them,
# the i686 compilers are installed and the 32-bit Wine loader, where
# installed, actually starts.
choose_archs() {
  run_archs=(x86_64)
  i686_skipped_because=""
  local loader
  if ! kernel_runs_i386; then
    i686_skipped_because="this host's kernel does not run 32-bit programs"
  elif ! command -v i686-w64-mingw32-g++-posix >/dev/null; then
    i686_skipped_because="the i686 mingw-w64 compilers are not installed"
  elif ! loader=$(wine_loader i686 2>/dev/null); then
    i686_skipped_because="32-bit Wine (wine32) is not installed"
  elif ! "$loader" --version >/dev/null 2>&1; then
    i686_skipped_because="32-bit Wine ($loader) is installed but does not run"
  else
    run_archs+=(i686)
  fi
}

# "64-bit (x86_64)" or "32-bit (i686)".
arch_name() {
  case "$1" in
    x86_64) echo "64-bit (x86_64)" ;;
    i686) echo "32-bit (i686)" ;;
  esac
}
