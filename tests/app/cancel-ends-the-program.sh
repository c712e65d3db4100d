#!/usr/bin/env bash
# The real program in a real X server: "Autobus" with both boxes empty fails to convert the
# first text; Cancel in the error box ends the program with exit code 0, and the debug log
# named on the command line has the error's line.
#   cancel-ends-the-program.sh PROGRAM
set -euo pipefail
if [ -z "${IN_XVFB:-}" ]; then
  IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1400x800x24" "$0" "$@"
fi
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

drive() {
  local program=$1 log=$2
  # On the X server, whatever platform the other tests were given.
  QT_QPA_PLATFORM=xcb "$program" --debug-log="$log" &
  local pid=$!
  waitFor() { for _ in $(seq 300); do xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 0; sleep 0.1; done; return 1; }
  waitFor '^Form1$' || { echo "no main window"; kill "$pid"; return 1; }
  sleep 0.3
  xdotool key space # "Autobus" has the focus
  # The box's title is the program's name.
  waitFor '^autobus$' || { echo "no error box"; kill "$pid"; return 1; }
  sleep 0.3
  xdotool key Tab key space # from OK, the default, to Cancel
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then echo "still running after Cancel"; kill "$pid"; return 1; fi
  local status=0
  wait "$pid" || status=$?
  echo "exit code $status"
  [ "$status" -eq 0 ]
}
drive "$program" "$work/debug.log"
grep -qxF 'TApplication.HandleException "" is an invalid integer' "$work/debug.log" \
  || { echo "the debug log lacks the line:"; cat "$work/debug.log"; exit 1; }
# Where it was raised: in the command's conversion of the text.
grep -q 'TForm1::Button1Click' "$work/debug.log" \
  || { echo "the backtrace does not say where:"; cat "$work/debug.log"; exit 1; }
echo "ok"
