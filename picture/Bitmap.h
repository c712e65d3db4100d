// SPDX-License-Identifier: MIT

#pragma once

#include "picture/Color.h"
#include "picture/Geometry.h"

#include <cstdint>
#include <vector>

namespace picture {

// An opaque RGB bitmap. Each pixel is a 32-bit word 0xFFRRGGBB, the layout in which screens
// take their pixels, so that a viewer can show it without conversion.
class Bitmap {
public:
    Bitmap(int width, int height); // all black
    // A copy of a screen's pixels, rows of 32-bit words 0x..RRGGBB `stride` words apart; the top
    // byte is not looked at.
    static Bitmap fromWords(const std::uint32_t* words, int width, int height, int stride);

    int width() const { return m_width; }
    int height() const { return m_height; }
    Rect bounds() const { return { 0, 0, m_width, m_height }; }

    Color pixel(int x, int y) const { return color(m_words[index(x, y)]); }
    void setPixel(int x, int y, Color color) { m_words[index(x, y)] = word(color); }

    // Row after row, m_width words each.
    const std::uint32_t* words() const { return m_words.data(); }
    std::uint32_t* words() { return m_words.data(); }
    int bytesPerLine() const { return m_width * 4; }

    // Colours are 0x00BBGGRR: red and blue trade places (a byte swap and a shift, which also drops
    // the unused top byte).
    static std::uint32_t word(Color color) { return 0xFF000000u | __builtin_bswap32(color) >> 8; }
    static Color color(std::uint32_t word)
    {
        return (word & 0xFFu) << 16 | (word & 0xFF00u) | (word >> 16 & 0xFFu);
    }

private:
    std::size_t index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x);
    }

    int m_width;
    int m_height;
    std::vector<std::uint32_t> m_words;
};

} // namespace picture
