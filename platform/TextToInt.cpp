// SPDX-License-Identifier: MIT

#include "platform/TextToInt.h"

#include <algorithm>
#include <string>

namespace platform {

namespace {

constexpr std::size_t maxTextBytes = 255;
constexpr std::uint64_t maxPattern = 0xFFFFFFFF;
constexpr std::uint64_t maxPositiveDecimal = 2147483647;
constexpr std::uint64_t maxNegativeDecimal = 2147483648;

[[noreturn]] void reject(std::string_view text)
{
    throw EConvertError("\"" + std::string(text) + "\" is an invalid integer");
}

// The base a prefix at the start of rest selects; 10 when there is none. Moves rest past it.
int takeBase(std::string_view& rest)
{
    for (const std::string_view hexPrefix : { "0x", "0X", "$", "x", "X" }) {
        if (rest.starts_with(hexPrefix)) {
            rest.remove_prefix(hexPrefix.size());
            return 16;
        }
    }
    if (rest.starts_with('&') || rest.starts_with('%')) {
        const int base = rest.front() == '&' ? 8 : 2;
        rest.remove_prefix(1);
        return base;
    }
    return 10;
}

// The value of an ASCII digit or letter digit, or 99 for any other byte.
int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return 99;
}

} // namespace

std::int32_t textToInt(std::string_view utf8Text)
{
    if (utf8Text.size() > maxTextBytes)
        reject(utf8Text);

    std::string_view rest = utf8Text;
    rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));

    const bool negative = rest.starts_with('-');
    if (negative || rest.starts_with('+'))
        rest.remove_prefix(1);

    const int base = takeBase(rest);
    const std::uint64_t limit = base != 10 ? maxPattern : negative ? maxNegativeDecimal : maxPositiveDecimal;

    if (rest.empty())
        reject(utf8Text);
    std::uint64_t magnitude = 0;
    for (const char c : rest) {
        const int digit = digitValue(c);
        if (digit >= base)
            reject(utf8Text);
        // Checked after every digit: limit is at most 2^32, so the product cannot overflow.
        magnitude = magnitude * base + digit;
        if (magnitude > limit)
            reject(utf8Text);
    }

    // Exact for a decimal (its range was checked); for a prefixed value the minus negates
    // the 32-bit pattern modulo 2^32, so "-$FFFFFFFF" is 1 and "-$80000000" stays INT_MIN.
    const auto pattern = static_cast<std::uint32_t>(magnitude);
    return static_cast<std::int32_t>(negative ? 0U - pattern : pattern);
}

} // namespace platform
