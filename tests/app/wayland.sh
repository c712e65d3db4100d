#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program on Wayland, on a headless sway of its own: keys from a virtual keyboard
# (wtype), pictures from the compositor (grim). The launch feedback's token
# (XDG_ACTIVATION_TOKEN) activates Form1; "Autobus" with 3 and 2 paints the reference picture;
# a text that is not a number opens the error box as the child of Form1 (its xdg_toplevel
# names Form1's as parent); OK goes on, and Esc ends the program with exit code 0.
# sway refuses to run as root: it and the program run as nobody.
#   wayland.sh PROGRAM REFERENCE_FOLDER
set -uo pipefail
program=$1
references=$2
source "$(dirname "$0")/../../tools/wayland-session.bash"
waylandsession_start_sway "$work/runtime"
# A keyboard on the seat before the program starts, or its window never gets the keyboard.
startAsNobody wtype -s 600000 -k F24
sleep 0.3

# The protocol log shows which window the error box names as its parent, and which the launch
# feedback's token activates.
token=autobus-launch-feedback-1
startAsNobody env QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 XDG_ACTIVATION_TOKEN=$token "$program" \
  2>"$runtime/protocol.log"
programPid=$started
showsNo() { ! shows "$1"; }
waitFor 15 shows Form1 || fail "no window Form1"
# The launch feedback ends as the desktop entry's StartupNotify=true promises: Form1's surface,
# the first, is activated with the token the program was started with.
surface=$(grep -o -m 1 'get_xdg_surface(new id xdg_surface@[0-9]*, wl_surface@[0-9]*' "$runtime/protocol.log" \
  | grep -o '[0-9]*$')
activated() { grep -q "xdg_activation_v1@[0-9]*\.activate(\"$token\", wl_surface@$surface)" "$runtime/protocol.log"; }
waitFor 5 activated || fail "Form1 (wl_surface@$surface) is not activated with the launch token"
echo "Form1 is activated with the launch token"
asNobody swaymsg '[title="^Form1$"] focus' >/dev/null
keys() { asNobody wtype "$@"; }

# From Button1: Tab to Button2, Edit1; 3; Tab to Edit2; 2; Tab back to Button1; Space.
keys -k Tab -k Tab 3 -k Tab 2 -k Tab -k space
# The picture control lies at the layout's place in the window, which sway puts at the
# output's corner, without a border.
matched=
pictureIsAReference() {
  asNobody grim "$runtime/screen.png" 2>/dev/null || return 1
  pngtopnm "$runtime/screen.png" | pnmcut -left 24 -top 16 -width 728 -height 508 >"$work/picture.ppm"
  local reference
  for reference in bus-3-2-tick bus-3-2-tick-tick bus-3-2-tick-tick-tick; do
    if pngtopnm "$references/$reference.png" | cmp -s - "$work/picture.ppm"; then
      matched=$reference
      return 0
    fi
  done
  return 1
}
waitFor 15 pictureIsAReference || {
  pnmtopng "$work/picture.ppm" >"${TMPDIR:-/tmp}/autobus-on-wayland.png"
  fail "the picture is none of the references; it is in ${TMPDIR:-/tmp}/autobus-on-wayland.png"
}
echo "the picture is $matched"

# "x" in Edit2 (Tab to Button2, Edit1, Edit2), then Tab to Button1 and Space: the box opens.
keys -k Tab -k Tab -k Tab -M ctrl a -m ctrl x -k Tab -k space
waitFor 10 shows autobus || fail "no error box"
# The first top-level is Form1's; the box's names it as its parent.
form=$(grep -o -m 1 'get_toplevel(new id xdg_toplevel@[0-9]*' "$runtime/protocol.log" | grep -o '[0-9]*$')
grep -q "xdg_toplevel@[0-9]*\.set_parent(xdg_toplevel@$form)" "$runtime/protocol.log" \
  || fail "the error box names no parent, or not Form1 (xdg_toplevel@$form)"
echo "the error box is the child of Form1"
keys -k Return # OK, the default
waitFor 10 showsNo autobus || fail "the error box stays after OK"
kill -0 "$programPid" 2>/dev/null || fail "the program ended after OK"

keys -k space # "Autobus" again: the same box
waitFor 10 shows autobus || fail "no second error box"
keys -k Escape
ended() { ! kill -0 "$programPid" 2>/dev/null; }
waitFor 10 ended || fail "the program still runs after Esc"
status=0
wait "$programPid" || status=$?
echo "exit code $status"
[ "$status" -eq 0 ] || fail "exit code $status after Esc"
echo "ok"
