#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program on screens of few colours. An 8-bit screen, where Qt has no paint engine,
# it refuses within seconds: one line on standard error, the same line at the end of the debug
# log, exit code 1; no black window, no crash. On 15 and 16 bits the window shows: an edit
# box takes the focus and its caret without a crash, and the picture after "Autobus" is the
# reference's, colour for colour at the screen's 5 bits a colour.
#   screen-depth.sh PROGRAM REFERENCES
set -euo pipefail
program=$(realpath "$1")
references=$(realpath "$2")
tools=$(dirname "$0")/../../tools

# Each case runs in a subshell of its own, its steps' failures returned: under "||" the
# shell's -e does not stop it.

# refused DEPTH [XVFB ARGUMENT...]
refused() (
  source "$tools/x-session.bash"
  xsession_start -screen 0 1400x900x"$1" "${@:2}" || return 1
  local wanted="autobus: the screen shows $1-bit colour; the program needs at least 15-bit"
  local log=$XSESSION_DIR/debug.log status=0
  xsession_start_program "$program" --debug-log="$log" 2>"$XSESSION_DIR/stderr"
  xsession_wait_exit 10 || status=$?
  echo "--- $1 bits${2:+ (Xvfb ${*:2})}: exit code $status; standard error:"
  cat "$XSESSION_DIR/stderr"
  [ "$status" -eq 1 ] || { echo "FAILED: exit code $status, wanted 1"; return 1; }
  [ "$(cat "$XSESSION_DIR/stderr")" = "$wanted" ] \
    || { echo "FAILED: standard error is not the one line: $wanted"; return 1; }
  [ "$(tail -n 1 "$log")" = "$wanted" ] \
    || { echo "FAILED: the debug log does not end with the line:"; cat "$log"; return 1; }
)

# The picture control's box in the window, from the layout.
pictureBox=(-left 24 -top 16 -width 728 -height 508)

# fiveBits PNM: the picture at 5 bits a colour, as a 15-bit screen and the red and blue of a
# 16-bit one hold it.
fiveBits() { pnmdepth 31 "$1" 2>/dev/null; }

# shown DEPTH
shown() (
  source "$tools/x-session.bash"
  xsession_start -screen 0 1400x900x"$1" || return 1
  echo "--- $1 bits"
  xsession_start_program "$program" 2>"$XSESSION_DIR/stderr"
  local window
  window=$(xsession_wait_window '^Form1$' 20) || return 1
  # Where 8 bits crashed: the caret in a focused edit box.
  xsession_click "$window" Edit1 && xdotool type 3 || return 1
  xsession_click "$window" Edit2 && xdotool type 2 || return 1
  xsession_changes "$window" xsession_click "$window" Button1 || return 1
  local reference
  for reference in bus-3-2-tick bus-3-2-tick-tick bus-3-2-tick-tick-tick; do
    pngtopnm "$references/$reference.png" >"$XSESSION_DIR/$reference.ppm"
    fiveBits "$XSESSION_DIR/$reference.ppm" >"$XSESSION_DIR/$reference-5.ppm"
  done
  # The wheels turn every 200 ms; after the third tick the picture takes the third
  # reference's spokes every other tick.
  local deadline=$((SECONDS + 15))
  while [ $SECONDS -lt "$deadline" ]; do
    xsession_screenshot "$window" "$XSESSION_DIR/window.ppm" || return 1
    pnmcut "${pictureBox[@]}" "$XSESSION_DIR/window.ppm" >"$XSESSION_DIR/picture.ppm"
    fiveBits "$XSESSION_DIR/picture.ppm" >"$XSESSION_DIR/picture-5.ppm"
    for reference in bus-3-2-tick bus-3-2-tick-tick bus-3-2-tick-tick-tick; do
      if cmp -s "$XSESSION_DIR/picture-5.ppm" "$XSESSION_DIR/$reference-5.ppm"; then
        kill -0 "$XSESSION_PID" || { echo "FAILED: the program has ended"; return 1; }
        echo "the picture is $reference"
        return 0
      fi
    done
  done
  local kept=${TMPDIR:-/tmp}/autobus-at-$1-bits.png
  pnmtopng "$XSESSION_DIR/window.ppm" >"$kept"
  echo "FAILED: the picture is none of the references; the window is in $kept"
  cat "$XSESSION_DIR/stderr"
  return 1
)

failures=0
refused 8 || failures=$((failures + 1))
# Its default visual TrueColor (3 bits red, 3 green, 2 blue) rather than PseudoColor.
refused 8 -cc 4 || failures=$((failures + 1))
shown 15 || failures=$((failures + 1))
shown 16 || failures=$((failures + 1))
[ "$failures" -eq 0 ] || exit 1
echo "ok"
