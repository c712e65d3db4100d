#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program's pastes on X11. From an owner of the clipboard and of the selection that
# answers (xclip), each way of pasting into an edit box (Ctrl+V, Shift+Insert, the middle
# button, the context menu's Paste) puts the exact text in at the cursor, and Ctrl+V pressed
# twice at once puts it in twice. From an owner that never answers (a hung clipboard
# manager), each way leaves the window answering while the paste is pending: the wheels'
# spokes keep turning, the keys typed land, and nothing is pasted. The box's text is read from
# the debug log's record of "Autobus" failing on it.
#   paste-without-waiting.sh PROGRAM SILENT_SELECTION_OWNER
set -euo pipefail
source "$(dirname "$0")/../../../tools/x-session.bash"
program=$1
silentOwner=$2
xsession_start
log=$XSESSION_DIR/debug.log
fail() {
  echo "$*"
  exit 1
}
# waitUntil WHAT COMMAND...: polls COMMAND for 10 seconds, then fails naming WHAT.
waitUntil() {
  local what=$1 deadline=$((SECONDS + 10))
  shift
  until "$@"; do
    [ $SECONDS -lt "$deadline" ] || fail "$what never came"
    sleep 0.05
  done
}

# English words in the context menu, whose Paste is chosen with its key, P.
xsession_start_program env LC_ALL=C.UTF-8 "$program" --debug-log="$log"
window=$(xsession_wait_window '^Form1$')
xsession_click "$window" Edit2
xdotool type 2

# The text of Edit1, as the record of "Autobus" failing on it writes it (a tab as \t).
records() { grep -c '^TApplication' "$log" 2>/dev/null || true; }
edit1Text() {
  local before
  before=$(records)
  xsession_click "$window" Button1
  xsession_wait_window '^autobus$' >/dev/null
  xdotool key Return
  xsession_wait_gone '^autobus$'
  [ "$(records)" -gt "$before" ] || fail "no record of the error"
  grep '^TApplication' "$log" | tail -n 1 \
    | sed -e 's/^TApplication.HandleException "//' -e 's/" is an invalid integer$//'
}

# Edit1 holding TEXT, with the focus; End and Backspace empty it, since selecting all would
# take the selection from its owner.
enterEdit1() {
  xsession_click "$window" Edit1
  xdotool key End key --repeat 40 BackSpace
  xdotool type "$1"
}

# The windows of the program other than Form1: the context menu here.
menuShows() { xdotool search --onlyvisible --pid "$XSESSION_PID" 2>/dev/null | grep -qvx "$window"; }
waitForMenu() { waitUntil "the context menu" menuShows; }

# The middle and the right button are pressed where the pointer is, in Edit1 after its
# click: xdotool's wait for the pointer to move would wait when it is there already.
pasteWith() {
  case $1 in
    ctrl+v | shift+Insert) xdotool key "$1" ;;
    twice) xdotool key --delay 0 ctrl+v ctrl+v ;; # the second most likely before the text has come
    middle) xdotool click 2 ;;
    menu)
      xdotool click 3
      waitForMenu
      # P does nothing until the text has come and enabled Paste.
      local deadline=$((SECONDS + 5))
      while menuShows; do
        [ $SECONDS -lt "$deadline" ] || fail "Paste in the context menu is never enabled"
        xdotool key p
        sleep 0.1
      done
      ;;
  esac
}

holds() { xclip -selection "$1" -o >/dev/null 2>&1; }

# The owner's request for the selection: the middle button's is PRIMARY.
selectionOf() { if [ "$1" = middle ]; then echo primary; else echo clipboard; fi; }

# An owner that answers: the text goes in at the cursor (between a and b; the middle button
# puts the cursor where it presses, after b).
text=$'Žltý\t42'
escaped='Žltý\t42'
for way in ctrl+v twice shift+Insert middle menu; do
  printf '%s' "$text" | xclip -quiet -selection "$(selectionOf "$way")" >/dev/null 2>&1 &
  xclipPid=$!
  waitUntil "xclip's $(selectionOf "$way")" holds "$(selectionOf "$way")"
  enterEdit1 ab
  xdotool key Left
  pasteWith "$way"
  case $way in
    twice) expected="a${escaped}${escaped}b" ;;
    middle) expected="ab${escaped}" ;;
    *) expected="a${escaped}b" ;;
  esac
  shown=$(edit1Text)
  [ "$shown" = "$expected" ] || fail "pasted with $way from xclip: Edit1 holds \"$shown\", not \"$expected\""
  kill "$xclipPid" 2>/dev/null || true
  wait "$xclipPid" 2>/dev/null || true
  echo "$way pastes the text from xclip at the cursor"
done

# The spoke of the rear wheel at 200, 385 in the picture (24, 16 in the window) is black when
# upright, on even ticks, and the disc's gray when level; both within a second show it turning.
spoke() { xwd -silent -id "$window" | xwdtopnm 2>/dev/null | pnmcut -left 224 -top 401 -width 1 -height 1 | tail -c 3 | od -An -tu1 | tr -d ' '; }
turning() {
  local end=$((${EPOCHREALTIME/./} + 1000000)) seen=
  while [ "${EPOCHREALTIME/./}" -lt "$end" ]; do
    seen="$seen $(spoke)"
    [[ $seen == *' 000'* && $seen == *' 128128128'* ]] && return 0
  done
  return 1
}

enterEdit1 q
xsession_changes "$window" xsession_click "$window" Button1 # the bus, with the wheels turning
xsession_wait_window '^autobus$' >/dev/null                 # q is no number: an error
xdotool key Return
xsession_wait_gone '^autobus$'
turning || fail "the wheels do not turn before any paste"

"$silentOwner" >"$XSESSION_DIR/requests" &
xsession_at_exit "kill $! 2>/dev/null"
waitUntil "the silent owner" grep -qx owner "$XSESSION_DIR/requests"
xsession_click "$window" Edit1
xdotool key End
typed=q
digit=1
for way in ctrl+v shift+Insert middle menu; do
  selection=$(selectionOf "$way")
  asked=$(grep -ci "^$selection " "$XSESSION_DIR/requests" || true)
  case $way in
    menu)
      xdotool click 3
      waitForMenu
      ;;
    *) pasteWith "$way" ;;
  esac
  turning || fail "the wheels stand still while the paste with $way waits for the owner"
  [ "$(grep -ci "^$selection " "$XSESSION_DIR/requests" || true)" -gt "$asked" ] \
    || fail "the paste with $way asked the owner for nothing"
  [ "$way" != menu ] || xdotool key Escape
  xdotool type "$digit"
  typed=$typed$digit
  digit=$((digit + 1))
  echo "the wheels turn while the paste with $way waits for an owner that never answers"
done
shown=$(edit1Text)
[ "$shown" = "$typed" ] || fail "typed while the pastes waited: Edit1 holds \"$shown\", not \"$typed\""
echo "the keys typed meanwhile landed, and nothing was pasted"
echo "ok"
