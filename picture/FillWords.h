// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace picture::raster {

// Writes value into count words from at. Runs of a fixed length, which the compiler stores as
// vectors at every optimisation level (a loop of unknown length stays one store per word at
// -O2): sixteen words a round, then eight and four as they fit, and the last four once more,
// overlapping, rather than one by one.
template<int length> void fillBlock(std::uint32_t* at, std::uint32_t value)
{
    for (int i = 0; i < length; ++i)
        at[i] = value;
}

inline void fillWords(std::uint32_t* at, std::int64_t count, std::uint32_t value)
{
    if (count < 4) {
        for (std::int64_t i = 0; i < count; ++i)
            at[i] = value;
        return;
    }
    std::uint32_t* const end = at + count;
    for (; end - at >= 16; at += 16)
        fillBlock<16>(at, value);
    if (end - at >= 8) {
        fillBlock<8>(at, value);
        at += 8;
    }
    if (end - at >= 4)
        fillBlock<4>(at, value);
    fillBlock<4>(end - 4, value);
}

} // namespace picture::raster
