#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program started with no session bus named and none of the user's, as under
# "env -i", where the D-Bus library would launch a bus (dbus-launch) that outlives the
# program: after the program, nothing it started runs on, and it wrote nothing.
#   launches-no-session-bus.sh PROGRAM DESTROY_WINDOW
set -euo pipefail
source "$(dirname "$0")/../../tools/x-session.bash"
program=$1
destroyWindow=$2
command -v dbus-launch >/dev/null || { echo "dbus-launch is missing (dbus-x11): nothing would launch a bus"; exit 1; }
xsession_start
home=$XSESSION_DIR/home
mkdir "$home"

# What runs with this HOME in its environment came from the program.
startedHere() {
  local process
  for process in /proc/[0-9]*; do
    grep -qzxF "HOME=$home" "$process/environ" 2>/dev/null && echo "${process#/proc/}"
  done
  return 0
}
xsession_at_exit 'kill $(startedHere) 2>/dev/null'
dbusFilesBefore=$(ls -d /tmp/dbus-* 2>/dev/null || true)

xsession_start_program env -i DISPLAY="$DISPLAY" HOME="$home" PATH="$PATH" QT_QPA_PLATFORM=xcb "$program"
window=$(xsession_wait_window '^Form1$')
"$destroyWindow" "$window"
xsession_wait_exit 10
left=$(startedHere)
[ -z "$left" ] || { echo "still running after the program:"; for pid in $left; do tr '\0' ' ' <"/proc/$pid/cmdline"; echo; done; exit 1; }
[ -z "$(ls -A "$home")" ] || { echo "written to HOME:"; find "$home"; exit 1; }
[ "$(ls -d /tmp/dbus-* 2>/dev/null || true)" = "$dbusFilesBefore" ] || { echo "new files /tmp/dbus-*"; exit 1; }
echo "ok"
