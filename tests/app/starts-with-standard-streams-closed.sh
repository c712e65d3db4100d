#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program started with its standard input, output and error closed, as a careless
# script would start it, and with an option Qt warns about: the window shows and takes keys,
# the three descriptors are the null device, not the X connection or the debug log, and the
# debug log has Qt's warning once.
#   starts-with-standard-streams-closed.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/../../tools/x-session.bash"
program=$1
xsession_start
log=$XSESSION_DIR/debug.log

# shellcheck disable=SC2016 # expanded by the inner shell
xsession_start_program bash -c 'exec "$0" "$@" <&- >&- 2>&-' "$program" -style nonsense --debug-log="$log"
window=$(xsession_wait_window '^Form1$')
for fd in 0 1 2; do
  target=$(readlink "/proc/$XSESSION_PID/fd/$fd")
  echo "descriptor $fd: $target"
  [ "$target" = /dev/null ] || { echo "wanted /dev/null"; exit 1; }
done
xsession_changes "$window" xsession_click "$window" Edit1
xsession_changes "$window" xdotool type 3
warnings=$(grep -c "invalid style override 'nonsense'" "$log" || true)
echo "Qt's warning in the debug log: $warnings times"
[ "$warnings" -eq 1 ] || { cat "$log"; exit 1; }
echo "ok"
