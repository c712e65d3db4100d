#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows program under Wine starts without oleacc and the COM automation library (Wine's
# trace of the libraries it loads, +loaddll); a screen reader in another process then meets the
# picture as a graphic named "obrázok" with its description, which loads them; the window it
# closes then ends the program with exit code 0.
#   screen-reader-libraries-on-request.sh PROGRAM.exe SCREEN_READER_PROCESS.exe
set -euo pipefail
source "$(dirname "$0")/../../../tools/wine-session.bash"
program=$1
reader=$2
winesession_start
trace=$XSESSION_DIR/loaddll.log
WINEDEBUG=+loaddll winesession_start_program "$program" 2>"$trace"
xsession_wait_window '^Form1$' >/dev/null

# The libraries the program's own thread loaded, in order: every Wine process of the session may
# write to the trace (the desktop's, started by the first window, loads oleaut32 too).
programsLibraries() {
  local thread
  thread=$(awk -v program="$(basename "$program")" '/:trace:loaddll:.*Loaded L"/ && index(tolower($0), tolower(program) "\"") {
    split($0, part, ":"); print part[1]; exit }' "$trace")
  [ -n "$thread" ] || { echo "the program's load is not in the trace" >&2; return 1; }
  awk -v thread="$thread:" 'index($0, thread) == 1 && /:trace:loaddll:.*Loaded L"/ {
    sub(/^.*Loaded L"/, ""); sub(/".*$/, ""); count = split($0, part, /\\/); print tolower(part[count]) }' "$trace"
}
hasLoaded() { grep -qx "$1" <<<"$(programsLibraries)"; }

status=0
for library in oleacc.dll oleaut32.dll; do
  if hasLoaded "$library"; then
    echo "$library loaded at start-up"
    status=1
  fi
done

# Its lines end in CR LF, as a Windows program's text does.
read=$(wine "$reader" | tr -d '\r')
echo "$read"
grep -qxF "$(printf 'obrázok\t40\tZatiaľ nie je nič nakreslené.')" <<<"$read" \
  || { echo "no graphic 'obrázok' with its description"; status=1; }
hasLoaded oleacc.dll || { echo "oleacc.dll not loaded at the request"; status=1; }

exitCode=0
xsession_wait_exit 10 || exitCode=$?
[ "$exitCode" -eq 0 ] || { echo "closed, the program exited with $exitCode"; status=1; }
[ $status -ne 0 ] || echo "ok"
exit $status
