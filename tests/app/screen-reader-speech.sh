#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Orca itself beside the real program, on an X server and a D-Bus session of their own: a
# person types the numbers, presses "Autobus" and then "Zmaž" with the keyboard, and Orca says
# each picture's description once (screen-reader-speech.py presses, then reads what Orca said).
#   screen-reader-speech.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/screen-reader-session.bash"
program=$1
here=$(dirname "$0")
# A home of its own, so that no setting of the user's is read or written; no speech server, so
# nothing sounds and Orca's debug log keeps what it would have said; no braille display.
home=$XSESSION_DIR/home
mkdir -p "$home/data" "$home/config" "$home/cache" "$home/runtime"
chmod 700 "$home/runtime"
export HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache \
  XDG_RUNTIME_DIR=$home/runtime
unset SPEECHD_ADDRESS
dbus-update-activation-environment HOME XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_RUNTIME_DIR
log=$XSESSION_DIR/orca.log
# Orca's own words in English, whatever the caller's language.
env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 SPEECHD_CMD=/bin/false \
  orca --disable=braille --debug-file="$log" >"$XSESSION_DIR/orca.out" 2>&1 &
orca=$!
xsession_at_exit "kill $orca 2>/dev/null"
/usr/bin/python3 "$here/screen-reader-speech.py" wait-for-orca
xsession_start_program "$program"
xsession_wait_window '^Form1$' >/dev/null
/usr/bin/python3 "$here/screen-reader-speech.py" press
# Orca writes its log out as it ends.
kill -TERM "$orca"
wait "$orca" || true
/usr/bin/python3 "$here/screen-reader-speech.py" heard "$log"
