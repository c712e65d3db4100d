#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program in a real X server: "Autobus" with both boxes empty fails to convert the
# first text; Cancel in the error box ends the program with exit code 0, and the debug log
# named on the command line has the error's line.
#   cancel-ends-the-program.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/../../tools/x-session.bash"
program=$1
xsession_start
log=$XSESSION_DIR/debug.log

xsession_start_program "$program" --debug-log="$log"
xsession_wait_window '^Form1$' >/dev/null
xdotool key space # "Autobus" has the focus
# The box's title is the program's name.
xsession_wait_window '^autobus$' >/dev/null
xdotool key Tab key space # from OK, the default, to Cancel
status=0
xsession_wait_exit 5 || status=$?
[ "$status" -ne 124 ] || { echo "still running after Cancel"; exit 1; }
echo "exit code $status"
[ "$status" -eq 0 ]
grep -qxF 'TApplication.HandleException "" is an invalid integer' "$log" \
  || { echo "the debug log lacks the line:"; cat "$log"; exit 1; }
# Where it was raised: in the command's conversion of the text.
grep -q 'TForm1::Button1Click' "$log" \
  || { echo "the backtrace does not say where:"; cat "$log"; exit 1; }
echo "ok"
