#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program on a headless sway of its own, which is then killed: Qt's Wayland event
# thread and its GUI thread both see the connection break at once, and the program says so
# once on standard error and once in the debug log, and ends with exit code 1. Five rounds,
# since the two threads meet only now and then. sway refuses to run as root: it and the
# program run as nobody.
#   wayland-broken-connection-reported-once.sh PROGRAM
set -uo pipefail
program=$1
source "$(dirname "$0")/../../tools/wayland-session.bash"
ended() { ! kill -0 "$1" 2>/dev/null; }
broke='The Wayland connection broke. Did the Wayland compositor die?'

for round in 1 2 3 4 5; do
  waylandsession_start_sway "$work/runtime-$round"
  log=$runtime/debug.log
  install -m 666 /dev/null "$log"
  startAsNobody env QT_QPA_PLATFORM=wayland "$program" --debug-log="$log" 2>"$work/stderr"
  autobus=$started
  waitFor 15 shows Form1 || fail "round $round: no window Form1"
  kill -KILL "$sway"
  wait "$sway" 2>/dev/null
  waitFor 10 ended "$autobus" || fail "round $round: the program still runs without its compositor"
  status=0
  wait "$autobus" || status=$?
  [ "$status" -eq 1 ] || fail "round $round: exit code $status"
  for file in "$work/stderr" "$log"; do
    count=$(grep -cxF "$broke" "$file")
    [ "$count" -eq 1 ] || { cat "$file"; fail "round $round: the message is in $file $count times"; }
  done
done
echo "ok"
