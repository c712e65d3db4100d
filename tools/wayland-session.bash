# SPDX-License-Identifier: MIT

# The one way to run the real program on Wayland, on a headless sway of its own, for tests.
# sway refuses to run as root: it and the program run as nobody. Source it from a bash script:
#
#   source "$(git rev-parse --show-toplevel)/tools/wayland-session.bash"
#   waylandsession_start_sway "$work/runtime"   # sway in that runtime folder; WAYLAND_DISPLAY, SWAYSOCK set
#   startAsNobody env QT_QPA_PLATFORM=wayland "$program"   # its pid in `started`
#   waitFor 15 shows Form1 || fail "no window Form1"
#
# `work` is the session's scratch folder; everything started with startAsNobody ends, and the
# folder goes, when the script exits.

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
# Whether the compositor shows a window of that name.
shows() { asNobody swaymsg -t get_tree 2>/dev/null | grep -q "\"name\": \"$1\""; }

# waylandsession_start_sway RUNTIME: a headless sway, 1400 x 800 without borders or XWayland,
# in a new runtime folder of nobody's; its pid in `sway`.
waylandsession_start_sway() {
  runtime=$1
  mkdir -m 700 "$runtime"
  chown 65534:65534 "$runtime"
  printf '%s\n' 'output HEADLESS-1 resolution 1400x800 position 0 0' 'default_border none' \
    'xwayland disable' >"$work/config"
  chmod 644 "$work/config"
  unset WAYLAND_DISPLAY SWAYSOCK
  startAsNobody sway -c "$work/config" >"$work/sway.log" 2>&1
  sway=$started
  waitFor 15 compgen -G "$runtime/sway-ipc.*" >/dev/null || { cat "$work/sway.log"; fail "sway did not start"; }
  WAYLAND_DISPLAY=$(basename "$(compgen -G "$runtime/wayland-?" | head -n 1)")
  SWAYSOCK=$(compgen -G "$runtime/sway-ipc.*" | head -n 1)
}
