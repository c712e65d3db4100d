#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program under tight resource limits (prlimit), each time on an X server of its own.
# Where the hard limit leaves room, the program raises its soft limit and works: the window
# shows, "Autobus" paints the bus and the error box shows. Where not, it ends before Qt starts,
# with exit code 1 and one line on standard error and in the debug log that names what is
# short: never a hang, a core or a signal. Root is not bound by the process limit: as root,
# that case runs the program as nobody.
#   resource-limits.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/../../tools/x-session.bash"
program=$1
failures=0
asUser=()
[ "$(id -u)" -ne 0 ] || asUser=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
# A sanitizer's build: AddressSanitizer reserves terabytes, which no address space limit suits.
sanitized=$(ldd "$program" | grep -c 'libasan\|libtsan' || true)

# The program gets the standard streams alone, as from a terminal: a descriptor that the test
# runner left open would take a number under the limit (bash keeps 255, close-on-exec, for
# itself).
_onlyStandardStreams() {
  local entry fd
  for entry in /proc/"$BASHPID"/fd/*; do
    fd=${entry##*/}
    [ "$fd" -le 2 ] || [ "$fd" -eq 255 ] || eval "exec $fd>&-" 2>/dev/null || true
  done
}

# A folder of the case's own for the debug log, which nobody may write too.
_caseFolder() {
  caseFolder=$(mktemp -d)
  chmod 777 "$caseFolder"
  xsession_at_exit "rm -rf '$caseFolder'"
}

# refuses WANTED_LINE_REGEX [--as-user] PRLIMIT_OPTION...
refuses() {
  local wanted=$1
  shift
  local user=()
  [ "$1" != --as-user ] || { user=("${asUser[@]}"); shift; }
  echo "--- ${user[*]} prlimit $* autobus"
  if ! (
    xsession_start
    _caseFolder
    if [ ${#user[@]} -gt 0 ] && ! "${user[@]}" sh -c "test -x '$program' && xdpyinfo >/dev/null"; then
      echo "SKIPPED: as ${user[*]}, the program or the X server cannot be reached"
      exit 0
    fi
    # The session's runtime folder is root's alone.
    [ ${#user[@]} -eq 0 ] || unset XDG_RUNTIME_DIR
    _onlyStandardStreams
    xsession_start_program "${user[@]}" prlimit "$@" -- \
      "$program" --debug-log="$caseFolder/debug.log" 2>"$caseFolder/stderr"
    status=0
    xsession_wait_exit 30 || status=$?
    cat "$caseFolder/stderr"
    last=$(tail -n 1 "$caseFolder/stderr")
    [ "$status" -eq 1 ] || { echo "FAILED: exit code $status, wanted 1"; exit 1; }
    [ "$(wc -l <"$caseFolder/stderr")" -eq 1 ] || { echo "FAILED: not one line"; exit 1; }
    [[ $last =~ ^autobus:\ $wanted$ ]] || { echo "FAILED: the line is not: autobus: $wanted"; exit 1; }
    [ "$(tail -n 1 "$caseFolder/debug.log")" = "$last" ] \
      || { echo "FAILED: the debug log does not end with the line:"; cat "$caseFolder/debug.log"; exit 1; }
  ); then
    failures=$((failures + 1))
  fi
}

# works PRLIMIT_OPTION...
works() {
  echo "--- prlimit $* autobus"
  if ! (
    xsession_start
    _caseFolder
    _onlyStandardStreams
    xsession_start_program prlimit "$@" -- "$program" --debug-log="$caseFolder/debug.log" \
      2>"$caseFolder/stderr"
    window=$(xsession_wait_window '^Form1$') || exit 1
    xsession_click "$window" Edit1
    xdotool type 3
    # Faces left empty: the bus is painted, then the error box shows.
    xsession_changes "$window" xsession_click "$window" Button1 || exit 1
    xsession_wait_window '^autobus$' >/dev/null || exit 1
    xdotool key Return
    xsession_wait_gone '^autobus$' || exit 1
    kill -0 "$XSESSION_PID" || { echo "FAILED: the program ended"; exit 1; }
    cat "$caseFolder/stderr"
    ! grep -E 'Too many open files|Cannot allocate memory|Thread creation error' "$caseFolder/stderr" \
      || { echo "FAILED: Qt was short of something"; exit 1; }
  ); then
    failures=$((failures + 1))
  fi
}

descriptors='too few file descriptors: the limit is'
for limit in 4 6 8 9 10; do
  # UndefinedBehaviorSanitizer's checks open a pipe of their own to read memory.
  if [ "$sanitized" -ne 0 ] && [ "$limit" -lt 6 ]; then
    echo "SKIPPED: --nofile=$limit, for a sanitizer's build"
    continue
  fi
  refuses "$descriptors $limit \(RLIMIT_NOFILE\), the program needs [0-9]+" --nofile=$limit
done
# The hard limit is the one named.
refuses "$descriptors 12 \(RLIMIT_NOFILE\), the program needs [0-9]+" --nofile=9:12
works --nofile=9:4096
refuses 'cannot start the [0-9]+ threads the GUI needs: Resource temporarily unavailable' --as-user --nproc=1
# Some threads start, not all that the GUI needs.
refuses 'cannot start the [0-9]+ threads the GUI needs: Resource temporarily unavailable' --as-user --nproc=3
if [ "$sanitized" -eq 0 ]; then
  memory='not enough memory: the address space limit is'
  refuses "$memory 80 MB \(RLIMIT_AS\), the program needs [0-9]+ MB" --as=80000000
  refuses "$memory 120 MB \(RLIMIT_AS\), the program needs [0-9]+ MB" --as=120000000
  works --as=120000000:unlimited
else
  echo "SKIPPED: the address space limits, for a sanitizer's build"
fi
[ "$failures" -eq 0 ] || { echo "$failures failed"; exit 1; }
echo "ok"
