#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Wine as the sessions run it leaves the user's home and the temporary folder alone: a new
# prefix, made under a home of the test's own, and the installer's Start-menu entries put no
# menu entries, menus, icons or file types into it; the prefix's user folders are folders of
# the prefix, not links to the home; Wine's server keeps its folder in the prefix.
#   wine-leaves-the-home-alone.sh INSTALLER.exe
set -euo pipefail
installer=$1
[ -f "$installer" ] || { echo "no installer $installer: build the target package"; exit 1; }
scratch=$(mktemp -d "$PWD/home-alone.XXXXXX")
export HOME=$scratch/home XDG_CONFIG_HOME=$scratch/home/.config XDG_DATA_HOME=$scratch/home/.local/share
export XDG_CACHE_HOME=$scratch/home/.cache WINEPREFIX=$scratch/wine
mkdir "$HOME"
# A prefix and a server of its own, never the session's.
unset WINESESSION_SERVER
source "$(dirname "$0")/../../../tools/wine-session.bash"
xsession_start
xsession_at_exit "wineserver -k 2>/dev/null; rm -rf '$scratch'"
winesession_environment
wine "$installer" /S
[ -f "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Autobus/Autobus.lnk" ] \
  || { echo "the installer made no Start-menu entry"; exit 1; }
# Until every program of the prefix has ended: the menu builder runs after the installer.
wineserver -w

made=$(cd "$HOME" && find . \( -name '*.desktop' -o -name '*.menu' -o -name '*.directory' \
  -o -path './.local/share/icons/*' -o -path './.local/share/mime/*' \) -print)
[ -z "$made" ] || { echo "Wine wrote into the home:"; echo "$made"; exit 1; }
links=$(find "$WINEPREFIX/drive_c/users" -mindepth 2 -maxdepth 2 -type l -printf '%p -> %l\n')
[ -z "$links" ] || { echo "user folders that lead out of the prefix:"; echo "$links"; exit 1; }
server=$(cat "$WINEPREFIX/wineserver")
[ -d "$WINEPREFIX/$server" ] || { echo "Wine's server keeps its folder $server outside the prefix"; exit 1; }
echo "ok"
