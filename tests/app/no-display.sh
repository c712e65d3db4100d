#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program where no GUI can start: no display named, a display that is not there, a
# platform Qt does not have. Each time it says in one line what failed, writes that line to
# the debug log as a record of its own, and ends with exit code 1, not with an abort.
#   no-display.sh PROGRAM
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# start WANTED_LINE ENVIRONMENT... -- ARGUMENT...
start() {
  local wanted=$1 environment=()
  shift
  while [ "$1" != -- ]; do environment+=("$1"); shift; done
  shift
  local log=$work/debug.log status=0
  rm -f "$log"
  echo "--- ${environment[*]} autobus $*"
  env -u DISPLAY -u QT_QPA_PLATFORM "${environment[@]}" "$program" "$@" --debug-log="$log" \
    2>"$work/stderr" || status=$?
  cat "$work/stderr"
  local last
  last=$(tail -n 1 "$work/stderr")
  if [ "$status" -ne 1 ]; then
    echo "FAILED: exit code $status, wanted 1"; failures=$((failures + 1))
  elif [ "$last" != "$wanted" ]; then
    echo "FAILED: the last line is not: $wanted"; failures=$((failures + 1))
  elif grep -q 'Reinstalling the application' "$work/stderr" "$log"; then
    echo "FAILED: Qt's advice is still given"; failures=$((failures + 1))
  elif [ "$(tail -n 1 "$log")" != "$wanted" ]; then
    echo "FAILED: the debug log does not end with the line:"; cat "$log"; failures=$((failures + 1))
  fi
}

start 'autobus: cannot open a display: DISPLAY is not set' --
start 'autobus: cannot open the display ":99999"' -- -display :99999
start 'autobus: cannot open the display ":99998"' DISPLAY=:99998 --
# A name with a line break in it is quoted on one line, and forges no record of the log.
start 'autobus: cannot open the display ":99997\nTApplication.HandleException forged"' \
  DISPLAY=$':99997\nTApplication.HandleException forged' --
start 'autobus: cannot start the GUI platform "nonsense"' DISPLAY=:0 -- -platform nonsense
start 'autobus: cannot start the GUI platform "nonsense"' QT_QPA_PLATFORM=nonsense --
[ "$failures" -eq 0 ] || exit 1
echo "ok"
