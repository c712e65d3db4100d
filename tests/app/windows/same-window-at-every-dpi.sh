#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows program under Wine shows the same client area, pixel for pixel, whatever
# resolution the system gives the screen: with LogPixels at 144 and 192 the window, its boxes
# filled, is the one at 96. The frame and the caption are the system's and grow, which shows
# that the resolution was in force. Each resolution has a copy of the prefix of its own.
# AUTOBUS_DIFF_DIR=folder keeps the screenshots that differ.
#   same-window-at-every-dpi.sh PROGRAM.exe
set -euo pipefail
program=$(realpath "$1")
tools=$(dirname "$0")/../../../tools
source "$tools/wine-session.bash"
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
winesession_environment # the caller's prefix, made if it is not there yet

# screenshot DPI: $shots/DPI.ppm, the client area; $shots/DPI.frame, the window's outer size.
screenshot() (
  local dpi=$1
  # The prefix's own files, not the server's or a session's folders that may lie in it.
  mkdir "$shots/prefix-$dpi"
  cp -a "$WINEPREFIX"/{.update-timestamp,dosdevices,drive_c,system.reg,user.reg,userdef.reg} "$shots/prefix-$dpi"
  export WINEPREFIX=$shots/prefix-$dpi
  # A server of this prefix's own, not the one a caller's session shares.
  unset WINESESSION_SERVER
  winesession_start
  xsession_at_exit "rm -rf '$WINEPREFIX'"
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
  winesession_start_program "$program"
  local window WIDTH HEIGHT
  window=$(xsession_wait_window '^Form1$')
  winesession_frame "$window"
  xsession_click "$window" Edit1 && xdotool type 3
  xsession_click "$window" Edit2 && xdotool type 2
  xdotool key Tab # to "Autobus": no caret blinks
  xdotool mousemove 0 0
  xsession_screenshot "$window" "$shots/window.ppm"
  pnmcut -left "$XSESSION_CLIENT_X" -top "$XSESSION_CLIENT_Y" -width 986 -height 559 \
    "$shots/window.ppm" >"$shots/$dpi.ppm"
  eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
  echo "${WIDTH}x$HEIGHT" >"$shots/$dpi.frame"
)

screenshot 96
status=0
for dpi in 144 192; do
  screenshot "$dpi"
  if cmp -s "$shots/96.frame" "$shots/$dpi.frame"; then
    echo "$dpi: the frame is as at 96 ($(cat "$shots/$dpi.frame")): LogPixels was not in force"
    status=1
  elif cmp -s "$shots/96.ppm" "$shots/$dpi.ppm"; then
    echo "$dpi: the client area is the same (frame $(cat "$shots/$dpi.frame"))"
  else
    echo "$dpi: the client area differs from the one at 96"
    status=1
    if [ -n "${AUTOBUS_DIFF_DIR:-}" ]; then
      mkdir -p "$AUTOBUS_DIFF_DIR"
      pnmtopng "$shots/96.ppm" >"$AUTOBUS_DIFF_DIR/wine-dpi-96.png"
      pnmtopng "$shots/$dpi.ppm" >"$AUTOBUS_DIFF_DIR/wine-dpi-$dpi.png"
    fi
  fi
done
exit "$status"
