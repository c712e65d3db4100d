#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A Windows program that crashes fails under the tests' emulator: Wine's debugger, left
# enabled, would end it with exit code 0, and a crashed test would pass.
#   a-crash-fails.sh EMULATOR PROGRAM.exe
set -uo pipefail
"$1" "$2"
status=$?
echo "exit code $status"
[ "$status" -ne 0 ]
