#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real window on an X server: what task lists and iconified windows show, its icon name,
# is the program's name, while its caption stays "Form1".
#   icon-name-is-the-program.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/../../tools/x-session.bash"
program=$1
name=$(basename "$program")
xsession_start
xsession_start_program "$program"
window=$(xsession_wait_window '^Form1$')
check() {
  local property=$1 wanted=$2 value
  value=$(xprop -id "$window" "$property")
  echo "$value"
  [ "$value" = "$property$wanted" ] || { echo "wanted $property$wanted"; exit 1; }
}
check WM_ICON_NAME "(STRING) = \"$name\""
check _NET_WM_ICON_NAME "(UTF8_STRING) = \"$name\""
check WM_NAME '(STRING) = "Form1"'
check _NET_WM_NAME '(UTF8_STRING) = "Form1"'
echo "ok"
