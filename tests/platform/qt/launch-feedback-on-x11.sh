#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program on an X server ends the desktop's launch feedback, as its desktop entry's
# StartupNotify=true promises: once its window shows, one _NET_STARTUP_INFO message "remove"
# for the DESKTOP_STARTUP_ID it was started with, and no other.
#   launch-feedback-on-x11.sh PROGRAM STARTUP_INFO_WATCH
set -euo pipefail
source "$(dirname "$0")/../../../tools/x-session.bash"
program=$1
watch=$2
id=autobus-launch-feedback-1_TIME0
xsession_start
messages=$XSESSION_DIR/messages
"$watch" >"$messages" &
xsession_at_exit "kill $!"
waitForLine() { # LINE SECONDS
  local deadline=$((SECONDS + $2))
  until grep -qxF -- "$1" "$messages"; do
    [ $SECONDS -lt "$deadline" ] || return 1
    sleep 0.05
  done
}
waitForLine watching 10 || { echo "startup_info_watch did not start"; exit 1; }
DESKTOP_STARTUP_ID=$id xsession_start_program "$program"
xsession_wait_window '^Form1$' >/dev/null
waitForLine "remove: ID=$id" 10 || true
seen=$(tail -n +2 "$messages")
echo "launch feedback messages: ${seen:-none}"
[ "$seen" = "remove: ID=$id" ] || { echo "wanted only: remove: ID=$id"; exit 1; }
echo "ok"
