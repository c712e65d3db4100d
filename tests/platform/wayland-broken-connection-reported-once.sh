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
work=$(mktemp -d "${TMPDIR:-/tmp}/wayland.XXXXXX")
chmod 755 "$work"
pids=()
cleanUp() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanUp EXIT
fail() {
  echo "wayland: $*"
  exit 1
}
nobody() {
  nobodyCommand=(setpriv --reuid=65534 --regid=65534 --clear-groups env -i PATH=/usr/bin:/bin
    XDG_RUNTIME_DIR="$runtime" HOME="$work" WLR_BACKENDS=headless WLR_RENDERER=pixman
    WLR_LIBINPUT_NO_DEVICES=1 ${WAYLAND_DISPLAY:+WAYLAND_DISPLAY=$WAYLAND_DISPLAY}
    ${SWAYSOCK:+SWAYSOCK=$SWAYSOCK} "$@")
}
asNobody() {
  nobody "$@"
  "${nobodyCommand[@]}"
}
# In the background, its pid (the command's own: setpriv and env exec it) in `started`.
startAsNobody() {
  nobody "$@"
  "${nobodyCommand[@]}" &
  started=$!
  pids+=("$started")
}
waitFor() { # SECONDS COMMAND...
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.1
  done
}
shows() { asNobody swaymsg -t get_tree 2>/dev/null | grep -q "\"name\": \"$1\""; }
ended() { ! kill -0 "$1" 2>/dev/null; }
broke='The Wayland connection broke. Did the Wayland compositor die?'

printf '%s\n' 'output HEADLESS-1 resolution 1400x800 position 0 0' 'default_border none' \
  'xwayland disable' >"$work/config"
chmod 644 "$work/config"
for round in 1 2 3 4 5; do
  runtime=$work/runtime-$round
  mkdir -m 700 "$runtime"
  chown 65534:65534 "$runtime"
  unset WAYLAND_DISPLAY SWAYSOCK
  startAsNobody sway -c "$work/config" >"$work/sway.log" 2>&1
  sway=$started
  waitFor 15 compgen -G "$runtime/sway-ipc.*" >/dev/null || { cat "$work/sway.log"; fail "sway did not start"; }
  WAYLAND_DISPLAY=$(basename "$(compgen -G "$runtime/wayland-?" | head -n 1)")
  SWAYSOCK=$(compgen -G "$runtime/sway-ipc.*" | head -n 1)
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
