#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program when another X client destroys its windows: the main window's end ends
# the program with exit code 0, as closing it does, error box or not; the error box's end is
# its close button, which ends the program with exit code 0 too.
#   windows-destroyed-from-outside.sh PROGRAM DESTROY_WINDOW
set -euo pipefail
source "$(dirname "$0")/../../tools/x-session.bash"
program=$1
destroyWindow=$2

# destroyed WHAT BOX: WHAT (main or box) is destroyed, with an error box open first or not.
destroyed() (
  xsession_start
  xsession_start_program "$program"
  local window box
  window=$(xsession_wait_window '^Form1$')
  if [ "$2" = open ]; then
    xdotool key space # "Autobus" with empty boxes fails
    box=$(xsession_wait_window '^autobus$')
  fi
  if [ "$1" = main ]; then "$destroyWindow" "$window"; else "$destroyWindow" "$box"; fi
  local status=0
  xsession_wait_exit 10 || status=$?
  echo "the $1 window destroyed, error box $2: exit code $status"
  [ "$status" -eq 0 ]
)

destroyed main closed
destroyed main open
destroyed box open
echo "ok"
