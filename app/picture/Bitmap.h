// SPDX-License-Identifier: MIT

#pragma once

#include "app/picture/Color.h"
#include "app/picture/Geometry.h"

#include <cstdint>
#include <vector>

namespace picture {

// An opaque RGB bitmap. Each pixel is a 32-bit word 0xFFRRGGBB, the layout in which screens
// take their pixels, so that a viewer can show it without conversion.
class Bitmap {
public:
    Bitmap(int width, int height); // all black

    int width() const { return m_width; }
    int height() const { return m_height; }
    Rect bounds() const { return { 0, 0, m_width, m_height }; }

    Color pixel(int x, int y) const { return color(m_words[index(x, y)]); }
    void setPixel(int x, int y, Color color) { m_words[index(x, y)] = word(color); }

    // Paints x in [x0, x1) of row y; the caller has clipped the span to the bitmap.
    void fillSpan(int y, int x0, int x1, Color color)
    {
        fillWords(m_words.data() + index(x0, y), x1 - x0, word(color));
    }

    const std::uint32_t* words() const { return m_words.data(); }
    int bytesPerLine() const { return m_width * 4; }

private:
    // Runs of a fixed length, which the compiler writes as vector stores at every optimisation
    // level (a loop of unknown length stays one store per pixel at -O2). The last four words
    // are written once more, overlapping, rather than one by one.
    template<int length> static void fillBlock(std::uint32_t* at, std::uint32_t value)
    {
        for (int i = 0; i < length; ++i)
            at[i] = value;
    }
    static void fillWords(std::uint32_t* at, int count, std::uint32_t value)
    {
        if (count < 4) {
            for (int i = 0; i < count; ++i)
                at[i] = value;
            return;
        }
        std::uint32_t* const end = at + count;
        for (; end - at >= 16; at += 16)
            fillBlock<16>(at, value);
        for (; end - at >= 4; at += 4)
            fillBlock<4>(at, value);
        fillBlock<4>(end - 4, value);
    }
    // Colours are 0x00BBGGRR: red and blue trade places.
    static std::uint32_t word(Color color)
    {
        return 0xFF000000u | (color & 0xFFu) << 16 | (color & 0xFF00u) | (color >> 16 & 0xFFu);
    }
    static Color color(std::uint32_t word)
    {
        return (word & 0xFFu) << 16 | (word & 0xFF00u) | (word >> 16 & 0xFFu);
    }
    std::size_t index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x);
    }

    int m_width;
    int m_height;
    std::vector<std::uint32_t> m_words;
};

} // namespace picture
