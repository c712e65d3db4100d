#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installer under Wine, run as a script would: installed silently, the program and its
# licence are in Program Files\Autobus with a Start-menu entry and an uninstaller; the
# installed program, stripped, still names the function where an error was raised in the
# debug log its environment names; the uninstaller, silent too, takes it all away.
#   the-installer.sh INSTALLER.exe OBJDUMP
set -euo pipefail
source "$(dirname "$0")/../../../tools/wine-session.bash"
installer=$1
objdump=$2
winesession_start
[ -f "$installer" ] || { echo "no installer $installer: build the target package"; exit 1; }

folder="$WINEPREFIX/drive_c/Program Files/Autobus"
entry="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Autobus/Autobus.lnk"
wine "$installer" /S
for file in autobus.exe LICENSE.txt Uninstall.exe; do
  [ -f "$folder/$file" ] || { echo "not installed: $file"; ls -la "$folder" || true; exit 1; }
done
[ -f "$entry" ] || { echo "no Start-menu entry"; exit 1; }
! "$objdump" -h "$folder/autobus.exe" | grep -q '\.debug' || { echo "the program is not stripped"; exit 1; }

# The debug log named by the environment this time.
log=$XSESSION_DIR/debug.log
export autobus_debuglog=$log
winesession_start_program "$folder/autobus.exe"
window=$(xsession_wait_window '^Form1$')
winesession_frame "$window"
xsession_click "$window" Button1 # both boxes are empty
xsession_wait_window '^autobus$' >/dev/null
status=0
winesession_press_until_exit Escape || status=$?
[ "$status" -eq 0 ] || { echo "exit code $status after Esc in the error box"; exit 1; }
grep -q 'TForm1::Button1Click' "$log" || { echo "the backtrace does not say where:"; cat "$log"; exit 1; }

# The uninstaller runs on as a copy of itself, which removes the folder.
wine "$folder/Uninstall.exe" /S
deadline=$((SECONDS + 30))
while [ -e "$folder/autobus.exe" ] || [ -e "$entry" ]; do
  [ $SECONDS -lt $deadline ] || { echo "still installed after the uninstaller"; exit 1; }
  sleep 0.2
done
echo "ok"
