// SPDX-License-Identifier: MIT

#pragma once

#include "platform/EConvertError.h"

#include <cstdint>
#include <string_view>

namespace platform {

// Reads a signed 32-bit integer from UTF-8 text: leading spaces and tabs, an optional "+"
// or "-", an optional base prefix ("$", "0x", "0X", "x", "X" hex; "&" octal; "%" binary),
// then ASCII digits of that base up to the end of the text. A decimal value must lie in
// -2147483648..2147483647; a prefixed one is a 32-bit pattern (up to 0xFFFFFFFF) read as
// signed, so "$FFFFFFFF" is -1, and a minus sign negates that pattern modulo 2^32
// ("-$FFFFFFFF" is 1, "-$80000000" is -2147483648).
// Throws EConvertError, with the message "\"<text>\" is an invalid integer", for anything
// else, including texts longer than 255 bytes.
std::int32_t textToInt(std::string_view utf8Text);

} // namespace platform
