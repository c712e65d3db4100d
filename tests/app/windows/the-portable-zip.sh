#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The zip beside the installer, for running the program without installing it: it holds the
# program and its licence and nothing else, the program stripped as the installer ships it;
# unpacked anywhere, the program runs from there under Wine: its window opens, an empty box
# opens the error box, and Esc in it ends the program with exit code 0.
#   the-portable-zip.sh AUTOBUS.zip OBJDUMP LICENSE
set -euo pipefail
source "$(dirname "$0")/../../../tools/wine-session.bash"
zip=$1
objdump=$2
licence=$3
winesession_start
[ -f "$zip" ] || { echo "no zip $zip: build the target package"; exit 1; }

folder=$XSESSION_DIR/unpacked
names=$(python3 -c 'import sys, zipfile; print(*sorted(zipfile.ZipFile(sys.argv[1]).namelist()), sep="\n")' "$zip")
[ "$names" = $'LICENSE.txt\nautobus.exe' ] || { echo "the zip holds other files than autobus.exe and LICENSE.txt:"; echo "$names"; exit 1; }
python3 -c 'import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])' "$zip" "$folder"
cmp "$folder/LICENSE.txt" "$licence" || { echo "LICENSE.txt is not the licence"; exit 1; }
! "$objdump" -h "$folder/autobus.exe" | grep -q '\.debug' || { echo "the program is not stripped"; exit 1; }

status=0
winesession_error_then_escape "$folder/autobus.exe" || status=$?
[ "$status" -eq 0 ] || { echo "exit code $status after Esc in the error box"; exit 1; }
echo "ok"
