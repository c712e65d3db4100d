#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows program is one file: a GUI program that loads only DLLs every Windows has (no
# libstdc++, libgcc or winpthread DLL), hardened with ASLR of high entropy, DEP and the stack
# protector.
#   the-program-is-self-contained.sh PROGRAM.exe OBJDUMP NM
set -euo pipefail
program=$1
objdump=$2
nm=$3
headers=$("$objdump" -p "$program")
status=0
windowsOwn='^(ADVAPI32|COMCTL32|GDI32|KERNEL32|msvcrt|ole32|OLEACC|OLEAUT32|SHELL32|USER32)\.dll$'
while read -r dll; do
  echo "loads $dll"
  [[ $dll =~ $windowsOwn ]] || { echo "  which Windows lacks"; status=1; }
done < <(sed -n 's/^\s*DLL Name: //p' <<<"$headers")
grep -q 'Subsystem.*Windows GUI' <<<"$headers" || { echo "not a GUI program"; status=1; }
for flag in HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT; do
  grep -qw "$flag" <<<"$headers" || { echo "no $flag"; status=1; }
done
"$nm" "$program" | grep -w __stack_chk_fail >/dev/null || { echo "no stack protector"; status=1; }
[ $status -ne 0 ] || echo "ok"
exit $status
