#include "Bitmap.h"

#include <algorithm>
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

void Bitmap::fillSpan(int y, int x0, int x1, Color color)
{
    std::fill(m_words.begin() + static_cast<std::ptrdiff_t>(index(x0, y)),
        m_words.begin() + static_cast<std::ptrdiff_t>(index(x1, y)), word(color));
}

} // namespace picture
