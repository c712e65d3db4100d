#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program on a desktop whose session bus takes connections and never answers: the
# window shows within a few seconds, without accessibility, and the debug log says why.
#   silent-session-bus.sh PROGRAM SILENT_BUS
set -euo pipefail
source "$(dirname "$0")/../../tools/x-session.bash"
program=$1
silentBus=$2
xsession_start
log=$XSESSION_DIR/debug.log

"$silentBus" "$XSESSION_DIR/bus" &
bus=$!
xsession_at_exit "kill $bus"
until [ -S "$XSESSION_DIR/bus" ]; do sleep 0.05; done
start=$SECONDS
DBUS_SESSION_BUS_ADDRESS="unix:path=$XSESSION_DIR/bus" xsession_start_program "$program" --debug-log="$log"
window=$(xsession_wait_window '^Form1$' 8)
echo "the window showed after $((SECONDS - start)) s"
xsession_changes "$window" xsession_click "$window" Edit1
grep -qF "The session bus \"unix:path=$XSESSION_DIR/bus\" does not answer" "$log" \
  || { echo "the debug log does not say why:"; cat "$log"; exit 1; }
echo "ok"
