# Sourced by test.sh after wine-session.sh: gives the tests a
# real default printer, a queue "PDF" whose jobs come out as PDF files in
# $PRINT_OUTPUT_DIR. Starts a print scheduler unless one is already running
# (and then stops only the one it started), and stops it when the run ends.
root=${root:?}
export PRINT_OUTPUT_DIR=$root/build/print-output
mkdir -p "$PRINT_OUTPUT_DIR"
rm -f "$PRINT_OUTPUT_DIR"/*.pdf

_cupsd_pid=""
print_queue_stop() {
  if [ -n "$_cupsd_pid" ]; then
    kill "$_cupsd_pid" >/dev/null 2>&1 || true
    wait "$_cupsd_pid" 2>/dev/null || true
  fi
  if [ -n "${_cups_pdf_out:-}" ]; then
    $_sudo sed -i "s|^Out .*|$_cups_pdf_out|" /etc/cups/cups-pdf.conf || true
  fi
}
at_exit print_queue_stop

_sudo=""; [ "$(id -u)" -eq 0 ] || _sudo=sudo

if ! lpstat -r 2>/dev/null | grep -q "is running"; then
  $_sudo mkdir -p /run/cups
  $_sudo /usr/sbin/cupsd -f </dev/null >/dev/null 2>&1 &
  _cupsd_pid=$!
  for _ in $(seq 100); do lpstat -r 2>/dev/null | grep -q "is running" && break; sleep 0.05; done
fi

# cups-pdf writes every job into the folder named by its Out setting; the
# setting it had is put back when the run ends.
_cups_pdf_out=$(grep -m1 '^Out ' /etc/cups/cups-pdf.conf || true)
case "$_cups_pdf_out" in "Out $PRINT_OUTPUT_DIR") _cups_pdf_out="Out \${HOME}/PDF" ;; esac
$_sudo sed -i "s|^Out .*|Out $PRINT_OUTPUT_DIR|" /etc/cups/cups-pdf.conf

_ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -f "$_ppd" ] || _ppd=$(find /usr/share/ppd -name 'CUPS-PDF_opt.ppd*' | head -n1)
$_sudo lpadmin -p PDF -v cups-pdf:/ -P "$_ppd" -E </dev/null
$_sudo lpadmin -d PDF </dev/null
