// SPDX-License-Identifier: MIT

#include "app/picture/Bitmap.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace picture {

Bitmap::Bitmap(int width, int height)
    : m_width(width)
    , m_height(height)
{
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("a bitmap needs a positive width and height");
    m_words.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), word(0));
}

// Eight pixels per round in 64-bit stores: spans are most of the drawing time, and a plain
// std::fill of 32-bit words stays one store per pixel at the usual optimisation level.
void Bitmap::fillSpan(int y, int x0, int x1, Color color)
{
    std::uint32_t* at = m_words.data() + index(x0, y);
    std::uint32_t* const end = m_words.data() + index(x1, y);
    const std::uint32_t one = word(color);
    const std::uint64_t two = std::uint64_t { one } << 32 | one;
    for (; end - at >= 8; at += 8) {
        std::memcpy(at, &two, sizeof two);
        std::memcpy(at + 2, &two, sizeof two);
        std::memcpy(at + 4, &two, sizeof two);
        std::memcpy(at + 6, &two, sizeof two);
    }
    for (; at < end; ++at)
        *at = one;
}

} // namespace picture
