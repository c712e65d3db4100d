// SPDX-License-Identifier: MIT

// Feeds arbitrary bytes to textToInt and holds every answer against the conversion's rules,
// written out again below in the plainest form, independent of the real code.
#include "platform/TextToInt.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t longestText = 255;
// Every magnitude above 2^32 is an error in every base, so the model stops counting here.
constexpr std::uint64_t saturated = std::uint64_t(1) << 40;

// The value of c as a digit of base, or nothing when c is not one.
std::optional<int> digitOf(char c, int base)
{
    constexpr std::string_view digits = "0123456789ABCDEF";
    const char upper = c >= 'a' && c <= 'f' ? static_cast<char>(c - 'a' + 'A') : c;
    const std::size_t value = digits.find(upper);
    if (value == std::string_view::npos || static_cast<int>(value) >= base)
        return std::nullopt;
    return static_cast<int>(value);
}

// What textToInt must give for text: the integer, or nothing for a conversion error.
std::optional<std::int32_t> expected(std::string_view text)
{
    if (text.size() > longestText)
        return std::nullopt;
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    bool minus = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        minus = text[at] == '-';
        ++at;
    }
    int base = 10;
    const std::string_view rest = text.substr(at);
    if (rest.starts_with("0x") || rest.starts_with("0X")) {
        base = 16;
        at += 2;
    } else if (!rest.empty() && (rest[0] == '$' || rest[0] == 'x' || rest[0] == 'X')) {
        base = 16;
        ++at;
    } else if (!rest.empty() && rest[0] == '&') {
        base = 8;
        ++at;
    } else if (!rest.empty() && rest[0] == '%') {
        base = 2;
        ++at;
    }
    if (at == text.size())
        return std::nullopt;

    std::uint64_t magnitude = 0;
    for (; at < text.size(); ++at) {
        const auto digit = digitOf(text[at], base);
        if (!digit)
            return std::nullopt;
        magnitude = std::min(magnitude * base + static_cast<std::uint64_t>(*digit), saturated);
    }

    if (base == 10) {
        // A decimal must be a signed 32-bit value as written.
        if (magnitude > (minus ? 2147483648U : 2147483647U))
            return std::nullopt;
        const auto value = static_cast<std::int64_t>(magnitude);
        return static_cast<std::int32_t>(minus ? -value : value);
    }
    // A prefixed number is a 32-bit pattern; a minus sign negates it modulo 2^32.
    if (magnitude > 0xFFFFFFFFU)
        return std::nullopt;
    const std::uint64_t pattern = minus ? (std::uint64_t(1) << 32) - magnitude : magnitude;
    const auto low = static_cast<std::uint32_t>(pattern);
    return low <= 0x7FFFFFFFU
        ? static_cast<std::int32_t>(low)
        : static_cast<std::int32_t>(static_cast<std::int64_t>(low) - (std::int64_t(1) << 32));
}

[[noreturn]] void fail(std::string_view text, const std::string& what)
{
    std::fprintf(stderr, "textToInt(\"%.*s\", %zu bytes): %s\n", static_cast<int>(text.size()), text.data(),
        text.size(), what.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> want = expected(text);
    try {
        const std::int32_t got = platform::textToInt(text);
        if (!want)
            fail(text, "gave " + std::to_string(got) + " where an error is due");
        if (got != *want)
            fail(text, "gave " + std::to_string(got) + " where " + std::to_string(*want) + " is due");
    } catch (const platform::EConvertError& error) {
        if (want)
            fail(text, "raised an error where " + std::to_string(*want) + " is due");
        if (error.message() != "\"" + text + "\" is an invalid integer")
            fail(text, "raised the message '" + error.message() + "'");
    }
    return 0;
}
