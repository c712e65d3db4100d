# SPDX-License-Identifier: MIT

# The one way to run the Windows build under Wine, for tests and tools: tools/x-session.bash
# with Wine's traps kept in one place. Source it from a bash script:
#
#   source "$(git rev-parse --show-toplevel)/tools/wine-session.bash"
#   winesession_start                     # an X session of its own, Wine ready on it
#   winesession_start_program build/windows/app/autobus.exe --debug-log="$XSESSION_DIR/log"
#   window=$(xsession_wait_window '^Form1$')   # past Wine's application window of one pixel
#   winesession_frame "$window"           # clicks and pictures then aim at its client area
#   xsession_click "$window" Edit1 && xdotool type 3
#   xsession_wait_exit 5
#   winesession_error_then_escape build/windows/app/autobus.exe   # "Autobus" on empty boxes, Esc: exit code
# and everything else of tools/x-session.bash. winesession_environment alone sets up the
# environment and the prefix, for a program run without a display of its own (tools/wine/run).
#
# The traps, each seen here:
# - WINEDLLOVERRIDES: without Mono and Gecko no prompt offers to install them; without
#   winedbg a crash neither opens Wine's crash dialog (a hung test) nor ends in the debugger's
#   exit code 0 (a crashed test that passes); without the menu builder, the prefix and the
#   installer's Start-menu entries put no menu entries, menus or icons into the user's home.
# - The prefix's Desktop, Documents and the other folders of its user are links to the user's
#   home: folders of the prefix instead, so that what a program saves there stays in it.
# - TMPDIR: Debian's Wine server keeps its socket in a folder it makes there, for as long as the
#   prefix lives; in the prefix it goes when the prefix does. Every Wine program of a prefix
#   must have the same TMPDIR, or it starts a second server on it.
# - Managed=N: Wine draws the window frames itself; with no window manager to wait for,
#   closing a message box would freeze the program for about 2 s.
# - The first program of a prefix starts Wine's services, which keep open every pipe they
#   inherit: it is started on its own, its output on /dev/null.
# - A fresh prefix takes about 15 s; a warm start of a program about 0.3 s.

_wineSessionTop=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$_wineSessionTop/tools/x-session.bash"

# winesession_environment: WINEPREFIX (by default the user's own, in the cache folder) made
# ready for headless runs, and Wine kept quiet and without dialogs.
winesession_environment() {
  export WINEPREFIX=${WINEPREFIX:-${XDG_CACHE_HOME:-$HOME/.cache}/autobus-wine}
  export WINEDEBUG=${WINEDEBUG:--all}
  export WINEDLLOVERRIDES="mscoree,mshtml,winedbg.exe=;winemenubuilder.exe=d"
  mkdir -p "$WINEPREFIX"
  export TMPDIR=$WINEPREFIX
  [ -f "$WINEPREFIX/system.reg" ] && return 0
  # One maker at a time: a parallel build lists two test programs at once.
  (
    flock 9
    [ -f "$WINEPREFIX/system.reg" ] || _winesessionMakePrefix </dev/null >/dev/null 2>&1
  ) 9>"$WINEPREFIX.lock"
}

_winesessionMakePrefix() {
  wine wineboot -i || true
  # Debian's Wine does not load the fonts it ships (Tahoma among them).
  [ ! -d /usr/share/wine/fonts ] || cp -n /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" || true
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f || true
  wineserver -w
  local folder
  for folder in "$WINEPREFIX"/drive_c/users/*/*; do
    if [ -L "$folder" ]; then rm "$folder" && mkdir "$folder"; fi
  done
}

# winesession_start [XVFB ARGUMENT...]: xsession_start, then one Wine server for the whole
# session, its services started; both end with the session. Within an outer session (a test
# run by tools/test-windows) the outer one's server is kept and shared.
winesession_start() {
  winesession_environment
  xsession_start "$@" || return 1
  [ -z "${WINESESSION_SERVER:-}" ] || return 0
  # A server left by an earlier program (CMake listing the tests) makes way.
  wineserver -k 2>/dev/null || true
  wineserver -p
  export WINESESSION_SERVER=$WINEPREFIX
  xsession_at_exit "wineserver -k"
  wine cmd /c exit </dev/null >/dev/null 2>&1 || true
}

# winesession_start_program PROGRAM.exe [ARGUMENT...]: in the background on this session's
# server; its pid, whose exit code is the program's, in XSESSION_PID.
winesession_start_program() {
  wine "$@" &
  XSESSION_PID=$!
}

# winesession_frame WINDOW: the frame Wine draws around a window of the stored layout's
# client size: sets XSESSION_CLIENT_X and XSESSION_CLIENT_Y, where its client area begins.
winesession_frame() {
  local WIDTH HEIGHT clientWidth clientHeight root="/ui/widget"
  eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(WIDTH|HEIGHT)=')"
  clientWidth=$(xmllint --xpath "string($root/property[@name='geometry']/rect/width)" "$XSESSION_LAYOUT")
  clientHeight=$(xmllint --xpath "string($root/property[@name='geometry']/rect/height)" "$XSESSION_LAYOUT")
  # Borders of the same width left, right and below; the caption above.
  XSESSION_CLIENT_X=$(((WIDTH - clientWidth) / 2))
  XSESSION_CLIENT_Y=$((HEIGHT - clientHeight - XSESSION_CLIENT_X))
}

# winesession_press_until_exit KEY [SECONDS]: presses KEY (say Escape in the error box) again
# each second until the program ends, and returns its exit code, or 124 after SECONDS (default
# 10). Wine may drop a key sent the moment a window takes the focus; a person presses again.
winesession_press_until_exit() {
  local key=$1 deadline=$((SECONDS + ${2:-10})) status
  while :; do
    xdotool key "$key"
    status=0
    xsession_wait_exit 1 || status=$?
    [ "$status" -eq 124 ] || return "$status"
    [ $SECONDS -lt "$deadline" ] || return 124
  done
}

# winesession_error_then_escape PROGRAM [ARGUMENT...]: starts the program, presses "Autobus"
# with both boxes empty, waits for the error box and presses Esc in it; returns the program's
# exit code.
winesession_error_then_escape() {
  local window
  winesession_start_program "$@"
  window=$(xsession_wait_window '^Form1$')
  winesession_frame "$window"
  xsession_click "$window" Button1
  xsession_wait_window '^autobus$' >/dev/null
  winesession_press_until_exit Escape
}
