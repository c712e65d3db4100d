# SPDX-License-Identifier: MIT

# The one way to run the real program on an X server, for tests and tools. Source it from a
# bash script (its tools come from tools/install-deps):
#
#   source "$(git rev-parse --show-toplevel)/tools/x-session.bash"   # or a path of your own
#   xsession_start                        # a private Xvfb; DISPLAY set; XSESSION_DIR scratch
#   xsession_resources "Xft.dpi: 192"     # X resources, before the program starts
#   xsession_start_program build/default/app/autobus --debug-log="$XSESSION_DIR/log"
#   window=$(xsession_wait_window '^Form1$')
#   xsession_click "$window" Edit1 && xdotool type 3
#   xsession_changes "$window" xsession_click "$window" Button1   # and waits for the picture
#   xsession_screenshot "$window" "$XSESSION_DIR/window.png"   # .png or .ppm
#   xprop -id "$window" WM_ICON_NAME
#   xsession_wait_exit 5                  # the program's exit code; 124 if still running
# and xsession_wait_gone NAME_REGEX, xsession_focus WINDOW, xsession_control_centre NAME.
# One session per shell: for several in one script, run each in a ( ... ) subshell, as
# tests/app/same-window-at-every-dpi.sh does.
#
# Everything it starts (the server, the program) ends when the script exits, on every path;
# add cleanup of your own with xsession_at_exit, not with a trap of your own. Waits poll for
# the thing awaited and fail after a time limit, so no fixed sleeps are needed. A control's
# position is read from the window's layout (app/unit1/Unit1.ui, or XSESSION_LAYOUT), so a
# control moved in Designer is still found. There is no window manager: a top-level window is
# its client area, at the position its layout gives, unless XSESSION_CLIENT_X and
# XSESSION_CLIENT_Y say where in the window the client area begins (Wine's own frames).

XSESSION_LAYOUT=${XSESSION_LAYOUT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/app/unit1/Unit1.ui}
XSESSION_DIR=
XSESSION_PID=
XSESSION_CLIENT_X=0
XSESSION_CLIENT_Y=0
_xsessionServer=
_xsessionCleanup=()

_xsessionExit() {
  local status=$?
  set +e # every step runs, whatever the one before it gave
  local command
  for command in "${_xsessionCleanup[@]}"; do eval "$command"; done
  _xsessionEnd "$XSESSION_PID"
  _xsessionEnd "$_xsessionServer"
  [ -z "$XSESSION_DIR" ] || rm -rf "$XSESSION_DIR"
  exit "$status"
}

_xsessionEnd() {
  [ -n "$1" ] || return 0
  kill "$1" 2>/dev/null && wait "$1" 2>/dev/null
}

# xsession_at_exit COMMAND: runs COMMAND (a shell text) at exit, before the server ends.
xsession_at_exit() { _xsessionCleanup+=("$1"); }

# xsession_start [XVFB ARGUMENT...]: a server of its own on a free display (-displayfd), by
# default one 1400 x 800 screen of 24 bits, so two sessions started at once never share one.
xsession_start() {
  trap _xsessionExit EXIT
  trap 'exit 130' INT
  trap 'exit 143' TERM HUP
  XSESSION_DIR=$(mktemp -d "${TMPDIR:-/tmp}/x-session.XXXXXX")
  local screen=(-screen 0 1400x800x24)
  [ $# -eq 0 ] || screen=("$@")
  mkfifo "$XSESSION_DIR/displayfd"
  # -noreset: X resources and properties stay when a client such as xrdb disconnects.
  Xvfb -displayfd 3 -nolisten tcp -noreset "${screen[@]}" 3>"$XSESSION_DIR/displayfd" \
    >"$XSESSION_DIR/xvfb.log" 2>&1 &
  _xsessionServer=$!
  local display=
  # The server writes its display number once it accepts clients, and closes it on failing.
  read -r -t 30 display <"$XSESSION_DIR/displayfd" || true
  if [ -z "$display" ]; then
    echo "x-session: Xvfb did not start:" >&2
    cat "$XSESSION_DIR/xvfb.log" >&2
    return 1
  fi
  export DISPLAY=:$display
  unset XAUTHORITY
  mkdir -m 700 "$XSESSION_DIR/runtime"
  export XDG_RUNTIME_DIR=$XSESSION_DIR/runtime
}

# xsession_resources LINE...: merges X resources, such as "Xft.dpi: 192".
xsession_resources() { printf '%s\n' "$@" | xrdb -nocpp -merge; }

# xsession_start_program PROGRAM [ARGUMENT...]: in the background on this server, with Qt's
# X platform whatever the caller's environment says; its pid in XSESSION_PID.
xsession_start_program() {
  QT_QPA_PLATFORM=xcb "$@" &
  XSESSION_PID=$!
}

_xsessionAlive() { [ -z "$XSESSION_PID" ] || kill -0 "$XSESSION_PID" 2>/dev/null; }

# No such window is no failure: it prints nothing. A window of one pixel is none a person
# sees: Wine maps its application window so, under the program's name, as its error box has.
_xsessionVisible() {
  local window WIDTH HEIGHT
  for window in $(xdotool search --onlyvisible --name "$1" 2>/dev/null || true); do
    eval "$(xdotool getwindowgeometry --shell "$window" 2>/dev/null | grep -E '^(WIDTH|HEIGHT)=')"
    [ "${WIDTH:-0}" -le 1 ] || { echo "$window"; return 0; }
  done
}

# xsession_wait_window NAME_REGEX [SECONDS]: prints the id of the first visible window whose
# title matches, once it has the keyboard focus. Fails when the program ends first or after
# SECONDS (default 30).
xsession_wait_window() {
  local name=$1 deadline=$((SECONDS + ${2:-30})) window=
  while [ -z "$window" ]; do
    window=$(_xsessionVisible "$name")
    [ -z "$window" ] || break
    _xsessionAlive || { echo "x-session: the program ended before a window '$name' showed" >&2; return 1; }
    [ $SECONDS -lt "$deadline" ] || { echo "x-session: no window '$name'" >&2; return 1; }
    sleep 0.05
  done
  xsession_focus "$window" || return 1
  echo "$window"
}

# xsession_focus WINDOW: gives WINDOW the keyboard focus and waits until it has it.
xsession_focus() {
  local window=$1 deadline=$((SECONDS + 10))
  until [ "$(xdotool getwindowfocus 2>/dev/null)" = "$window" ]; do
    xdotool windowfocus "$window" 2>/dev/null || true
    [ $SECONDS -lt "$deadline" ] || { echo "x-session: window $window takes no focus" >&2; return 1; }
    sleep 0.05
  done
}

# xsession_wait_gone NAME_REGEX [SECONDS]: waits until no visible window's title matches.
xsession_wait_gone() {
  local deadline=$((SECONDS + ${2:-30}))
  while [ -n "$(_xsessionVisible "$1")" ]; do
    [ $SECONDS -lt "$deadline" ] || { echo "x-session: window '$1' still shows" >&2; return 1; }
    sleep 0.05
  done
}

# xsession_wait_exit [SECONDS]: waits for the program to end and returns its exit code, or
# 124 when it still runs after SECONDS (default 30).
xsession_wait_exit() {
  local deadline=$((SECONDS + ${1:-30})) status=0
  while kill -0 "$XSESSION_PID" 2>/dev/null; do
    [ $SECONDS -lt "$deadline" ] || return 124
    sleep 0.05
  done
  wait "$XSESSION_PID" || status=$?
  XSESSION_PID=
  return "$status"
}

# xsession_control_centre NAME: prints "X Y", the centre of the control NAME in its window,
# from the layout (the sum of the positions of the widgets it lies in).
xsession_control_centre() {
  local widget="//widget[@name='$1']"
  local within="$widget/ancestor-or-self::widget[parent::widget]/property[@name='geometry']/rect"
  local x y w h
  [ "$(xmllint --xpath "count($widget)" "$XSESSION_LAYOUT")" = 1 ] \
    || { echo "x-session: no control $1 in $XSESSION_LAYOUT" >&2; return 1; }
  x=$(xmllint --xpath "sum($within/x)" "$XSESSION_LAYOUT")
  y=$(xmllint --xpath "sum($within/y)" "$XSESSION_LAYOUT")
  w=$(xmllint --xpath "string($widget/property[@name='geometry']/rect/width)" "$XSESSION_LAYOUT")
  h=$(xmllint --xpath "string($widget/property[@name='geometry']/rect/height)" "$XSESSION_LAYOUT")
  echo "$((XSESSION_CLIENT_X + x + w / 2)) $((XSESSION_CLIENT_Y + y + h / 2))"
}

# xsession_click WINDOW NAME: a left click in the centre of the control NAME.
xsession_click() {
  local centre
  centre=$(xsession_control_centre "$2") || return 1
  # shellcheck disable=SC2086 # "X Y", two words
  xdotool mousemove --sync --window "$1" $centre click 1
}

_xsessionGrab() { xwd -silent -id "$1" | xwdtopnm 2>/dev/null; }

# xsession_changes WINDOW COMMAND...: runs COMMAND (say a click) and waits until WINDOW's
# pixels differ from what they were before it. Fails after 10 seconds.
xsession_changes() {
  local window=$1 deadline=$((SECONDS + 10))
  shift
  _xsessionGrab "$window" >"$XSESSION_DIR/before.ppm"
  "$@" || return 1
  while _xsessionGrab "$window" | cmp -s - "$XSESSION_DIR/before.ppm"; do
    [ $SECONDS -lt "$deadline" ] || { echo "x-session: window $window did not change after: $*" >&2; return 1; }
    sleep 0.05
  done
}

# xsession_screenshot WINDOW FILE: WINDOW's pixels as FILE, a PNG or (ending in .ppm) a PPM,
# once two grabs in a row agree, so that a picture still being painted is not taken.
xsession_screenshot() {
  local window=$1 file=$2 deadline=$((SECONDS + 30))
  local grab=$XSESSION_DIR/grab.ppm previous=$XSESSION_DIR/previous.ppm
  _xsessionGrab "$window" >"$previous"
  while :; do
    sleep 0.1
    _xsessionGrab "$window" >"$grab"
    cmp -s "$grab" "$previous" && break
    [ $SECONDS -lt "$deadline" ] || { echo "x-session: window $window never stopped changing" >&2; return 1; }
    mv "$grab" "$previous"
  done
  case $file in
    *.ppm) mv "$grab" "$file" ;;
    *) pnmtopng "$grab" >"$file" 2>/dev/null ;;
  esac
}
