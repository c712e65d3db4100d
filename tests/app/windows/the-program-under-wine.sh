#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows program under Wine, driven as a person would: its window opens active with its
# client area at the stored place, its task bar entry named "autobus"; "Autobus" with 3 and 2 paints
# the reference picture (after one, two or three ticks of the wheels); a text that is not a
# number opens the error box, Esc in it ends the program with exit code 0, and the debug log
# has the error's line and where it was raised.
#   the-program-under-wine.sh PROGRAM.exe REFERENCE_FOLDER
set -euo pipefail
source "$(dirname "$0")/../../../tools/wine-session.bash"
program=$1
references=$2
winesession_start
# A log's name beyond ASCII: the program reads its arguments as UTF-16.
export LC_ALL=C.UTF-8
log=$XSESSION_DIR/záznam.log

winesession_start_program "$program" --debug-log="$log"
window=$(xsession_wait_window '^Form1$')
winesession_frame "$window"
eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y)=')"
client="$((X + XSESSION_CLIENT_X)),$((Y + XSESSION_CLIENT_Y))"
echo "client area at $client"
[ "$client" = "296,101" ] || { echo "not at the stored place"; exit 1; }
# A pixel of the caption Wine draws: its colour says whether the window is active.
captionColour() {
  xwd -silent -id "$window" | xwdtopnm 2>/dev/null \
    | pnmcut -left $((XSESSION_CLIENT_X + 100)) -top $((XSESSION_CLIENT_Y / 2)) -width 1 -height 1 | pnmtoplainpnm | tail -n 1
}
activeCaption=$(captionColour)
# The application window, which Wine maps as one pixel, gives the task bar the program's name.
[ -n "$(xdotool search --onlyvisible --name '^autobus$')" ] || { echo "no task bar entry 'autobus'"; exit 1; }

xsession_click "$window" Edit1 && xdotool type 3
xsession_click "$window" Edit2 && xdotool type 2
xsession_changes "$window" xsession_click "$window" Button1
# The picture control's place in the client area, from the layout.
read -r centreX centreY < <(xsession_control_centre Image1)
# Under load Wine may show the picture a while after painting it: it is looked at until it is
# one of the references, for some seconds at most.
pictureNow() {
  xsession_screenshot "$window" "$XSESSION_DIR/window.ppm"
  pnmcut -left $((centreX - 728 / 2)) -top $((centreY - 508 / 2)) -width 728 -height 508 \
    "$XSESSION_DIR/window.ppm" >"$XSESSION_DIR/picture.ppm"
}
# The picture after one, two or three ticks: from the third on, every tick leaves one of them.
ticked=(bus-3-2-tick bus-3-2-tick-tick bus-3-2-tick-tick-tick)
for reference in "${ticked[@]}"; do
  pngtopnm "$references/$reference.png" >"$XSESSION_DIR/$reference.ppm"
done
matched=
looks=0
deadline=$((SECONDS + 15))
while [ -z "$matched" ]; do
  pictureNow
  looks=$((looks + 1))
  for reference in "${ticked[@]}"; do
    ! cmp -s "$XSESSION_DIR/picture.ppm" "$XSESSION_DIR/$reference.ppm" || matched=$reference
  done
  [ -n "$matched" ] || [ $SECONDS -lt $deadline ] || {
    pnmtopng "$XSESSION_DIR/picture.ppm" >"${TMPDIR:-/tmp}/autobus-under-wine.png"
    echo "the picture is none of the references; it is in ${TMPDIR:-/tmp}/autobus-under-wine.png"
    exit 1
  }
done
echo "the picture is $matched (looked at $looks times)"

# "x" in the second box: the conversion fails, the error box opens over the window.
xsession_click "$window" Edit2 && xdotool key ctrl+a type x
xsession_click "$window" Button1
xsession_wait_window '^autobus$' >/dev/null
# The box takes the activation from the window, whose caption turns inactive: so it opened active.
deadline=$((SECONDS + 5))
while [ "$(captionColour)" = "$activeCaption" ]; do
  [ $SECONDS -lt $deadline ] || { echo "the window's caption did not change as the box opened: it never was active"; exit 1; }
  sleep 0.1
done
status=0
winesession_press_until_exit Escape || status=$?
[ "$status" -ne 124 ] || { echo "still running after Esc"; exit 1; }
echo "exit code $status"
[ "$status" -eq 0 ]
grep -qxF 'TApplication.HandleException "x" is an invalid integer' "$log" \
  || { echo "the debug log lacks the line:"; cat "$log"; exit 1; }
grep -q 'TForm1::Button1Click' "$log" \
  || { echo "the backtrace does not say where:"; cat "$log"; exit 1; }
echo "ok"
