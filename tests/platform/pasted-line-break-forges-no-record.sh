#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program: a line break and an escape sequence pasted into Edit1 make one record in
# the debug log, with both written as escapes, not a second line that begins like a record.
#   pasted-line-break-forges-no-record.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/../../tools/x-session.bash"
program=$1
xsession_start
log=$XSESSION_DIR/debug.log

xsession_start_program "$program" --debug-log="$log"
window=$(xsession_wait_window '^Form1$')
# xclip holds the clipboard in the foreground (-quiet) until it is ended.
printf '7\nTApplication.HandleException forged record\e[31m' | xclip -quiet -selection clipboard >/dev/null 2>&1 &
xsession_at_exit "kill $! 2>/dev/null"
deadline=$((SECONDS + 10))
until xclip -selection clipboard -o >/dev/null 2>&1; do
  [ $SECONDS -lt $deadline ] || { echo "xclip holds no clipboard"; exit 1; }
  sleep 0.05
done
xsession_click "$window" Edit1
xdotool key ctrl+v
xsession_click "$window" Button1
xsession_wait_window '^autobus$' >/dev/null
xdotool key Tab key space # Cancel
status=0
xsession_wait_exit 5 || status=$?
echo "exit code $status"
[ "$status" -eq 0 ]
records=$(grep -c '^TApplication' "$log" || true)
[ "$records" -eq 1 ] || { echo "$records lines begin like a record:"; cat -A "$log" | head; exit 1; }
grep -qxF 'TApplication.HandleException "7\nTApplication.HandleException forged record\x1b[31m" is an invalid integer' "$log" \
  || { echo "the record's line is not escaped:"; head -n 1 "$log" | cat -A; exit 1; }
echo "ok"
