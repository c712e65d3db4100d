#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program on its own X server and D-Bus session with the accessibility bus, read and
# driven as a screen reader does (screen-reader.py): roles and names, "Autobus" pressed and the
# edits set through the accessibility bus, the picture's description after each command, the
# error box's text.
#   screen-reader.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/screen-reader-session.bash"
program=$1
# What a screen reader says when it starts: Qt's accessibility turns on for the program.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true >/dev/null
xsession_start_program "$program"
xsession_wait_window '^Form1$' >/dev/null
/usr/bin/python3 "$(dirname "$0")/screen-reader.py"
