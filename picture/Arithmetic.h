// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace picture::raster {

// Exact integer helpers for coordinates that may come from anywhere in the 32-bit range, whose
// products then need more than 64 bits.
__extension__ typedef __int128 Int128;

// floor(n / d) for d > 0.
inline Int128 floorDiv(Int128 n, Int128 d)
{
    const Int128 q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}

// floor(n / d) for d > 0, in 64 bits.
inline std::int64_t floorDiv(std::int64_t n, std::int64_t d)
{
    const std::int64_t q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}

// ceil(n / d) for d > 0. Operands that fit in 64 bits are divided there: a division in 128 bits
// is a call that takes several times as long.
inline Int128 ceilDiv(Int128 n, Int128 d)
{
    const auto fits = [](Int128 x) { return x == static_cast<std::int64_t>(x); };
    if (fits(n) && fits(d)) {
        const auto n64 = static_cast<std::int64_t>(n);
        const auto d64 = static_cast<std::int64_t>(d);
        const std::int64_t q = n64 / d64;
        return (n64 % d64 != 0 && n64 > 0) ? q + 1 : q;
    }
    const Int128 q = n / d;
    return (n % d != 0 && n > 0) ? q + 1 : q;
}

// ceil(a * b / d) for d > 0; the result must fit in 64 bits. Small operands stay in 64 bits.
inline std::int64_t ceilMulDiv(std::int64_t a, std::int64_t b, std::int64_t d)
{
    constexpr std::int64_t small = std::int64_t { 1 } << 31;
    if (a > -small && a < small && b > -small && b < small) {
        const std::int64_t n = a * b;
        const std::int64_t q = n / d;
        return (n % d != 0 && n > 0) ? q + 1 : q;
    }
    return static_cast<std::int64_t>(ceilDiv(Int128 { a } * b, d));
}

} // namespace picture::raster
