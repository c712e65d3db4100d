#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installer under Wine, as scripts and people use it. Its version resource names the
# product, its version and its licence. Silently over an older version it leaves one
# installation: the program and its licence in Program Files\Autobus, a Start-menu entry, an
# uninstaller and one uninstall entry, whose size and flags are the numbers Windows reads.
# Started over that installation and cancelled on its first page, it leaves it as it was; gone
# through page by page, it installs again. The installed program, stripped, still names the
# function where an error was raised in the debug log its environment names; the uninstaller,
# silent too, takes it all away, the registry keys included.
#   the-installer.sh INSTALLER.exe OBJDUMP CPACK BUILD_FOLDER VERSION LICENSE
# (the older version is this build's installer made again by CPACK under version 0.0)
set -euo pipefail
source "$(dirname "$0")/../../../tools/wine-session.bash"
installer=$1
objdump=$2
cpack=$3
build=$4
version=$5
licence=$6
winesession_start
[ -f "$installer" ] || { echo "no installer $installer: build the target package"; exit 1; }

folder="$WINEPREFIX/drive_c/Program Files/Autobus"
menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Autobus"
entry="$menu/Autobus.lnk"
uninstallKeys='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
uninstallKey="$uninstallKeys\\Autobus"
vendorKeys=('HKLM\Software\The Autobus developers' 'HKCU\Software\The Autobus developers')

# Reads the strings and the fixed version of a Windows program's version resource, one
# "Name=value" a line, as GetFileVersionInfo finds them (the first language of RT_VERSION).
versionResource() {
  python3 - "$1" <<'EOF'
import struct, sys

data = open(sys.argv[1], "rb").read()
# The resource directory (data directory 2) and the sections, which map its addresses to the file's.
pe = struct.unpack_from("<I", data, 0x3C)[0]
sections, optionalSize = struct.unpack_from("<H12xH", data, pe + 6)
optional = pe + 24
directories = optional + (112 if struct.unpack_from("<H", data, optional)[0] == 0x20B else 96)
resourcesRva = struct.unpack_from("<I", data, directories + 2 * 8)[0]
table = []
for i in range(sections):
    size, rva, _, raw = struct.unpack_from("<4I", data, optional + optionalSize + i * 40 + 8)
    table.append((rva, max(size, 1), raw))
def offset(rva):
    return next(raw + rva - start for start, size, raw in table if start <= rva < start + size)
base = offset(resourcesRva)
# Three levels: the type (16, RT_VERSION), the name, the language.
def entries(directory):
    named, ids = struct.unpack_from("<HH", data, base + directory + 12)
    return [struct.unpack_from("<II", data, base + directory + 16 + 8 * i) for i in range(named + ids)]
versions = [target for name, target in entries(0) if name == 16]
if not versions:
    sys.exit(sys.argv[1] + " has no version resource")
node = versions[0] & 0x7FFFFFFF
for _ in range(2):
    node = entries(node)[0][1] & 0x7FFFFFFF
dataRva, size = struct.unpack_from("<II", data, base + node)
block = data[offset(dataRva):offset(dataRva) + size]

# Each block: its length, its value's length (in characters for text), its type, its key, then
# its value and its children, each at a multiple of 4 bytes.
def aligned(n):
    return (n + 3) & ~3
def parse(at):
    length, valueLength, kind = struct.unpack_from("<HHH", block, at)
    end = block.index(b"\0\0", at + 6)
    while (end - at - 6) % 2:
        end = block.index(b"\0\0", end + 1)
    key = block[at + 6:end].decode("utf-16-le")
    value = aligned(end + 2)
    valueBytes = valueLength * 2 if kind == 1 else valueLength
    children, child = [], aligned(value + valueBytes)
    while child < at + length:
        children.append(parse(child))
        child = aligned(child + struct.unpack_from("<H", block, child)[0])
    return key, block[value:value + valueBytes], kind, children
key, fixed, _, children = parse(0)
assert key == "VS_VERSION_INFO" and struct.unpack_from("<I", fixed)[0] == 0xFEEF04BD
words = struct.unpack_from("<4H", fixed, 8)
print("FixedFileVersion=%d.%d.%d.%d" % (words[1], words[0], words[3], words[2]))
for name, _, _, tables in children:
    if name == "StringFileInfo":
        for name, value, _, _ in tables[0][3]:
            print("%s=%s" % (name, value.decode("utf-16-le").rstrip("\0")))
EOF
}

# regValue KEY NAME: "TYPE DATA" of a registry value, or nothing. Reg separates its columns
# with four spaces.
regValue() {
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' \
    | awk -F '    ' -v name="$2" '$2 == name { print $3, $4 }'
}

# The uninstall entries of the prefix named Autobus, in either registry view and for either user.
uninstallEntries() {
  local keys
  for keys in "$uninstallKeys" 'HKLM\Software\Wow6432Node\Microsoft\Windows\CurrentVersion\Uninstall' \
    'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall'; do
    wine reg query "$keys" /s 2>/dev/null | tr -d '\r' | grep -cE '^ +DisplayName +REG_SZ +Autobus$' || true
  done | awk '{ n += $1 } END { print n }'
}

# expectInstalled VERSION: one installation of VERSION, as the installer leaves it.
expectInstalled() {
  local file uninstaller
  for file in autobus.exe LICENSE.txt Uninstall.exe; do
    [ -f "$folder/$file" ] || { echo "not installed: $file"; ls -la "$folder" || true; exit 1; }
  done
  [ -f "$entry" ] || { echo "no Start-menu entry"; exit 1; }
  [ "$(uninstallEntries)" = 1 ] || { echo "$(uninstallEntries) uninstall entries, not one"; exit 1; }
  [ "$(regValue "$uninstallKey" DisplayVersion)" = "REG_SZ $1" ] \
    || { echo "the uninstall entry is not version $1:"; wine reg query "$uninstallKey"; exit 1; }
  uninstaller=$(regValue "$uninstallKey" UninstallString)
  [ "$uninstaller" = 'REG_SZ "C:\Program Files\Autobus\Uninstall.exe"' ] \
    || { echo "the uninstall entry names the uninstaller $uninstaller"; exit 1; }
}

# A run that stopped half-way may have left an installation, which would stand for this one's.
wine reg delete "$uninstallKey" /f >/dev/null 2>&1 || true
for key in "${vendorKeys[@]}"; do wine reg delete "$key" /f >/dev/null 2>&1 || true; done
rm -rf "$folder" "$menu"

# The installer's own version resource, which Explorer shows in the file's properties: the
# copyright is LICENSE's, with the licence's name from its first line ("MIT License").
versionResource "$installer" >"$XSESSION_DIR/version.txt"
copyright=$(grep -m 1 '^Copyright ' "$licence")
name=$(head -n 1 "$licence")
for expected in "ProductName=Autobus" "CompanyName=The Autobus developers" "FileVersion=$version" \
  "ProductVersion=$version" "FileDescription=Autobus Setup" "LegalCopyright=$copyright, ${name% License} licence" \
  "FixedFileVersion=$(echo "$version.0.0.0" | cut -d . -f 1-4)"; do
  grep -qxF "$expected" "$XSESSION_DIR/version.txt" \
    || { echo "the installer's version resource lacks $expected:"; cat "$XSESSION_DIR/version.txt"; exit 1; }
done

# An older version installed, then this one over it, both silently. The older one's program is
# not stripped (CPack strips only what it installs as a project), so the stripped one is new.
"$cpack" --config "$build/CPackConfig.cmake" -G NSIS -B "$XSESSION_DIR/older" \
  -D CPACK_PACKAGE_VERSION=0.0 -D CPACK_PACKAGE_FILE_NAME=autobus-0.0-win64 \
  -D CPACK_INSTALL_CMAKE_PROJECTS= -D CPACK_INSTALL_SCRIPTS="$build/cmake_install.cmake" >/dev/null
wine "$XSESSION_DIR/older/autobus-0.0-win64.exe" /S
expectInstalled 0.0
wine "$installer" /S
expectInstalled "$version"
! "$objdump" -h "$folder/autobus.exe" | grep -q '\.debug' || { echo "the program is not stripped"; exit 1; }
# The size in KiB of what was installed: at least the program's and its licence's, and no
# more than the folder's, uninstaller included, with a KiB for each file rounded up.
read -r type size < <(regValue "$uninstallKey" EstimatedSize) || true
installed=$(stat -c %s "$folder/autobus.exe" "$folder/LICENSE.txt" | awk '{ n += $1 } END { print int(n / 1024) }')
all=$(stat -c %s "$folder"/* | awk '{ n += $1 } END { print int(n / 1024) + NR }')
if [ "$type" != REG_DWORD ] || [ $((size)) -lt "$installed" ] || [ $((size)) -gt "$all" ]; then
  echo "EstimatedSize is $type $size, not a number of KiB from $installed to $all"
  exit 1
fi
for flag in NoModify NoRepair; do
  [ "$(regValue "$uninstallKey" $flag)" = "REG_DWORD 0x1" ] \
    || { echo "$flag is $(regValue "$uninstallKey" $flag), not REG_DWORD 1"; exit 1; }
done

# installerWindow [pages|box]: the installer's visible window of that kind, its pages or a
# message box, or of either; waits for it, 30 seconds at most, and gives it the focus. The
# pages have a minimize box, which Wine tells in the decorations of _MOTIF_WM_HINTS (0x20).
installerWindow() {
  local deadline=$((SECONDS + 30)) window decorations kind
  while :; do
    for window in $(xdotool search --onlyvisible --name '^Autobus Setup$' 2>/dev/null || true); do
      decorations=$(xprop -id "$window" _MOTIF_WM_HINTS 2>/dev/null | sed -n 's/.* = [^,]*, [^,]*, \([^,]*\),.*/\1/p')
      kind=box
      [ $((${decorations:-0} & 0x20)) -eq 0 ] || kind=pages
      [ -z "${1:-}" ] || [ "$1" = $kind ] || continue
      xsession_focus "$window" && echo "$kind $window" && return 0
    done
    kill -0 "$XSESSION_PID" 2>/dev/null || { echo "the installer ended before its ${1:-} window showed" >&2; return 1; }
    [ $SECONDS -lt $deadline ] || { echo "no ${1:-} window of the installer" >&2; return 1; }
    sleep 0.1
  done
}

# A person starts the installer over the installation and cancels on its first page. Should the
# installer ask first whether to remove the installed version, they answer Yes.
winesession_start_program "$installer"
read -r kind _ < <(installerWindow)
[ "$kind" = pages ] || xdotool key y
read -r _ pages < <(installerWindow pages)
# Cancel, at the bottom right of every page; then Yes to the question whether to quit.
eval "$(xdotool getwindowgeometry --shell "$pages" | grep -E '^(WIDTH|HEIGHT)=')"
xdotool mousemove --sync --window "$pages" $((WIDTH - 53)) $((HEIGHT - 26)) click 1
installerWindow box >/dev/null
xdotool key y
status=0
xsession_wait_exit 30 || status=$?
[ "$status" -ne 124 ] || { echo "the installer still runs after being cancelled"; exit 1; }
expectInstalled "$version"

# Over the installation again, page by page: Return takes the default button of each (Yes to a
# question first) until the last page's Finish.
winesession_start_program "$installer"
installerWindow >/dev/null
status=0
winesession_press_until_exit Return 60 || status=$?
[ "$status" -eq 0 ] || { echo "exit code $status from the installer gone through page by page"; exit 1; }
expectInstalled "$version"

# The debug log named by the environment this time.
log=$XSESSION_DIR/debug.log
export autobus_debuglog=$log
status=0
winesession_error_then_escape "$folder/autobus.exe" || status=$?
[ "$status" -eq 0 ] || { echo "exit code $status after Esc in the error box"; exit 1; }
grep -q 'TForm1::Button1Click' "$log" || { echo "the backtrace does not say where:"; cat "$log"; exit 1; }

# The uninstaller runs on as a copy of itself, which removes the folder.
wine "$folder/Uninstall.exe" /S
deadline=$((SECONDS + 30))
while [ -e "$folder/autobus.exe" ] || [ -e "$entry" ]; do
  [ $SECONDS -lt $deadline ] || { echo "still installed after the uninstaller"; exit 1; }
  sleep 0.2
done
while [ "$(uninstallEntries)" != 0 ]; do
  [ $SECONDS -lt $deadline ] || { echo "an uninstall entry is left after the uninstaller"; exit 1; }
  sleep 0.2
done
for key in "${vendorKeys[@]}"; do
  ! wine reg query "$key" >/dev/null 2>&1 || { echo "the uninstaller left the key $key"; exit 1; }
done
echo "ok"
