#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real window on an X server looks the same, pixel for pixel, whatever resolution the
# desktop asks fonts to have: Xft.dpi 192, QT_FONT_DPI, QT_SCALE_FACTOR or
# QT_SCREEN_SCALE_FACTORS give the screenshots of Xft.dpi 96, of the window with both boxes
# filled and of the error box. AUTOBUS_DIFF_DIR=folder keeps the screenshots that differ.
#   same-window-at-every-dpi.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
tools=$(dirname "$0")/../../tools
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT

# screenshots NAME XFT_DPI [VARIABLE=VALUE...]: NAME-window.ppm and NAME-box.ppm in $shots.
screenshots() (
  local name=$1 dpi=$2
  shift 2
  source "$tools/x-session.bash"
  xsession_start
  xsession_resources "Xft.dpi: $dpi"
  [ $# -eq 0 ] || export "$@"
  xsession_start_program "$program"
  local window box
  window=$(xsession_wait_window '^Form1$')
  xsession_click "$window" Edit1
  xdotool type 3
  xsession_click "$window" Edit2
  xdotool type 2
  xdotool key Tab # to "Autobus": no caret blinks
  xdotool mousemove 0 0
  xsession_screenshot "$window" "$shots/$name-window.ppm"
  xsession_click "$window" Edit1
  xdotool key ctrl+a BackSpace
  xsession_click "$window" Button1 # "" is not a number
  box=$(xsession_wait_window '^autobus$')
  xdotool mousemove 0 0
  xsession_screenshot "$box" "$shots/$name-box.ppm"
)

screenshots design 96
status=0
for setting in "xft 192" "fontdpi 96 QT_FONT_DPI=192" "scale 96 QT_SCALE_FACTOR=2" \
  "screens 96 QT_SCREEN_SCALE_FACTORS=2" "all 192 QT_FONT_DPI=144 QT_SCALE_FACTOR=1.5"; do
  # shellcheck disable=SC2086 # a name, a resolution and variables
  screenshots $setting
  name=${setting%% *}
  for part in window box; do
    if cmp -s "$shots/design-$part.ppm" "$shots/$name-$part.ppm"; then
      echo "$name: the $part is the same"
    else
      echo "$name ($setting): the $part differs from Xft.dpi 96"
      status=1
      if [ -n "${AUTOBUS_DIFF_DIR:-}" ]; then
        mkdir -p "$AUTOBUS_DIFF_DIR"
        pnmtopng "$shots/design-$part.ppm" >"$AUTOBUS_DIFF_DIR/dpi-design-$part.png"
        pnmtopng "$shots/$name-$part.ppm" >"$AUTOBUS_DIFF_DIR/dpi-$name-$part.png"
      fi
    fi
  done
done
exit "$status"
