// SPDX-License-Identifier: MIT

#include "picture/Bitmap.h"

#include <cstddef>
#include <stdexcept>

namespace picture {

// Allocates a bitmap's pixels as black and copies a screen's rows into such a bitmap, setting each
// top byte to 0xFF so that the words keep the bitmap's own layout.
Bitmap::Bitmap(int width, int height)
    : m_width(width)
    , m_height(height)
{
    if (width <= 0 || height <= 0)
        throw std::invalid_argument("a bitmap needs a positive width and height");
    // Each side is widened before the product: 70000 x 70000 would overflow a 32-bit int.
    m_words.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), word(0));
}

Bitmap Bitmap::fromWords(const std::uint32_t* words, int width, int height, int stride)
{
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = words + static_cast<std::ptrdiff_t>(y) * stride;
        std::uint32_t* target = bitmap.m_words.data() + static_cast<std::ptrdiff_t>(y) * width;
        for (int x = 0; x < width; ++x)
            target[x] = 0xFF000000u | row[x];
    }
    return bitmap;
}

} // namespace picture
