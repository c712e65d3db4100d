#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program in a real X server: the error box is the transient child of Form1, so a
# window manager opens it over the window and keeps it with it; after OK, the next box is too.
#   error-box-over-its-window.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/../../tools/x-session.bash"
program=$1
xsession_start
xsession_start_program "$program"
window=$(xsession_wait_window '^Form1$')
check_box_over_the_window() {
  local box transientFor
  box=$(xsession_wait_window '^autobus$')
  transientFor=$(xprop -id "$box" WM_TRANSIENT_FOR)
  echo "$transientFor"
  [ "$transientFor" = "$(printf 'WM_TRANSIENT_FOR(WINDOW): window id # 0x%x' "$window")" ] \
    || { echo "wanted the box transient for Form1, window 0x$(printf %x "$window")"; exit 1; }
  xdotool key Return # OK
  xsession_wait_gone '^autobus$'
}
xdotool key space # "Autobus", with both boxes empty
check_box_over_the_window
xsession_focus "$window"
xdotool key space
check_box_over_the_window
echo "ok"
