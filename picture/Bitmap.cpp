// SPDX-License-Identifier: MIT

#include "picture/Bitmap.h"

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

} // namespace picture
