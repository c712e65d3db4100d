#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program with a file size limit of 4096 bytes (prlimit) on its debug log: errors
# past the limit lose their records, never the program; every error box still opens, and
# Cancel in the last one ends the program with exit code 0.
#   debug-log-under-a-file-size-limit.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/../../tools/x-session.bash"
program=$1
xsession_start
log=$XSESSION_DIR/debug.log

xsession_start_program prlimit --fsize=4096 "$program" --debug-log="$log"
window=$(xsession_wait_window '^Form1$')
# With both boxes empty, "Autobus" (it has the focus) fails; a record is some 3000 bytes.
for error in 1 2 3 4; do
  xsession_focus "$window"
  xdotool key space
  xsession_wait_window '^autobus$' >/dev/null || { echo "no error box for error $error"; exit 1; }
  xdotool key Return
  xsession_wait_gone '^autobus$'
done
xsession_focus "$window"
xdotool key space
xsession_wait_window '^autobus$' >/dev/null || { echo "no error box for the last error"; exit 1; }
xdotool key Tab key space # from OK, the default, to Cancel
status=0
xsession_wait_exit 5 || status=$?
echo "exit code $status"
[ "$status" -eq 0 ]
size=$(stat -c %s "$log")
[ "$size" -eq 4096 ] || { echo "the log has $size bytes, not the 4096 of its limit"; exit 1; }
head -n 1 "$log" | grep -qxF 'TApplication.HandleException "" is an invalid integer' \
  || { echo "the first record is not whole:"; head -n 3 "$log"; exit 1; }
echo "ok"
