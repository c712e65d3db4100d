# SPDX-License-Identifier: MIT
# The set-up of the screen reader tests, sourced first thing by their scripts: the script again
# in a D-Bus session of its own, which the accessibility bus is started from, and an X server
# of its own (tools/x-session.bash).
#   source "$(dirname "$0")/screen-reader-session.bash"
[ -n "${SCREEN_READER_SESSION:-}" ] || exec dbus-run-session -- env SCREEN_READER_SESSION=1 "$0" "$@"
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/x-session.bash"
xsession_start
dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR
