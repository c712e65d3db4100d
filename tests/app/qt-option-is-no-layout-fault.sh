#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A Qt option that makes Qt warn while the window's layout is read, a style sheet that is not
# there, is no fault of the layout: the window shows, and the debug log has Qt's warning as a
# line of its own and no error.
#   qt-option-is-no-layout-fault.sh PROGRAM
set -euo pipefail
source "$(dirname "$0")/../../tools/x-session.bash"
program=$1
xsession_start
log=$XSESSION_DIR/debug.log

xsession_start_program "$program" -stylesheet "$XSESSION_DIR/missing.qss" --debug-log="$log"
xsession_wait_window '^Form1$' >/dev/null
echo "debug log:"
cat "$log"
grep -q '^QCss::Parser - Failed to load file ' "$log" || { echo "Qt did not warn of the style sheet"; exit 1; }
! grep -q 'HandleException' "$log" || { echo "the warning was reported as an error"; exit 1; }
echo "ok"
