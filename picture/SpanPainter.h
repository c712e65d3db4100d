// SPDX-License-Identifier: MIT

#pragma once

#include "picture/Bitmap.h"
#include "picture/Color.h"
#include "picture/FillWords.h"
#include "picture/Geometry.h"
#include "picture/Span.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace picture::raster {

// An inclusive run of pixels in one row; empty when first > last.
struct Run {
    std::int64_t first = 1;
    std::int64_t last = 0;
    bool isEmpty() const { return first > last; }
};

// Paints row spans given in 64-bit coordinates, clipped to the bitmap, and remembers the box
// around everything it painted. All rasterizer shapes go through it. OnSpan is told each span
// as it is painted: in the program's drawing nothing is (IgnoreSpans), only where the spans
// themselves are measured (TellSpans).
template<class OnSpan> class BasicSpanPainter {
public:
    explicit BasicSpanPainter(Bitmap& bitmap, OnSpan onSpan = {})
        : m_words(bitmap.words())
        , m_width(bitmap.width())
        , m_height(bitmap.height())
        , m_onSpan(onSpan)
    {
    }

    std::int64_t width() const { return m_width; }
    std::int64_t height() const { return m_height; }
    bool rowVisible(std::int64_t y) const { return y >= 0 && y < m_height; }

    // Paints pixels first..last (both included) of row y; anything outside the bitmap is skipped.
    void paint(std::int64_t y, std::int64_t first, std::int64_t last, Color color)
    {
        if (!rowVisible(y))
            return;
        first = std::max<std::int64_t>(first, 0);
        last = std::min(last, m_width - 1);
        if (first > last)
            return;
        write(rowWords(y), y, first, last, color, Bitmap::word(color));
        grow(y, first, last);
    }

    // The same pixels first..last on each of the rows top..bottom: a box, clipped once.
    void paintRows(Run rows, Run columns, Color color)
    {
        const std::int64_t top = std::max<std::int64_t>(rows.first, 0);
        const std::int64_t bottom = std::min(rows.last, m_height - 1);
        const std::int64_t first = std::max<std::int64_t>(columns.first, 0);
        const std::int64_t last = std::min(columns.last, m_width - 1);
        if (top > bottom || first > last)
            return;
        const std::uint32_t word = Bitmap::word(color);
        for (std::int64_t y = top; y <= bottom; ++y)
            write(rowWords(y), y, first, last, color, word);
        grow(top, first, last);
        grow(bottom, first, last);
    }

    // A row of a shape's outline around its inside: the pixels of row in the outline colour but
    // for those of inside (not empty, within row) in the inside colour. The same three spans as
    // three paints, with one clip of the row and one growth of the box.
    void paintFramed(std::int64_t y, Run row, Run inside, Color outline, Color fill)
    {
        if (!rowVisible(y))
            return;
        const std::int64_t first = std::max<std::int64_t>(row.first, 0);
        const std::int64_t last = std::min(row.last, m_width - 1);
        if (first > last)
            return;
        std::uint32_t* const words = rowWords(y);
        const std::uint32_t outlineWord = Bitmap::word(outline);
        write(words, y, first, std::min(inside.first - 1, last), outline, outlineWord);
        write(words, y, std::max(inside.first, first), std::min(inside.last, last), fill, Bitmap::word(fill));
        write(words, y, std::max(inside.last + 1, first), last, outline, outlineWord);
        grow(y, first, last);
    }

    // The same painting for a shape whose pixels have the box rows x columns (they reach each of
    // its sides), which the bitmap holds: nothing is clipped, and the changed box grows once
    // instead of row by row.
    class Unclipped {
    public:
        Unclipped(BasicSpanPainter& painter, Run rows, Run columns)
            : m_painter(painter)
        {
            painter.grow(rows.first, columns.first, columns.last);
            painter.grow(rows.last, columns.first, columns.last);
        }

        std::int64_t height() const { return m_painter.m_height; }

        void paint(std::int64_t y, std::int64_t first, std::int64_t last, Color color)
        {
            m_painter.write(m_painter.rowWords(y), y, first, last, color, Bitmap::word(color));
        }

        void paintFramed(std::int64_t y, Run row, Run inside, Color outline, Color fill)
        {
            std::uint32_t* const words = m_painter.rowWords(y);
            const std::uint32_t outlineWord = Bitmap::word(outline);
            m_painter.write(words, y, row.first, inside.first - 1, outline, outlineWord);
            m_painter.write(words, y, inside.first, inside.last, fill, Bitmap::word(fill));
            m_painter.write(words, y, inside.last + 1, row.last, outline, outlineWord);
        }

    private:
        BasicSpanPainter& m_painter;
    };

    // Calls paint with the painter a shape whose pixels have the box rows x columns needs: the
    // unclipped one where the bitmap holds that box, else this one.
    template<class PaintShape> void paintWithin(Run rows, Run columns, PaintShape paint)
    {
        if (rows.first >= 0 && rows.last < m_height && columns.first >= 0 && columns.last < m_width) {
            Unclipped unclipped(*this, rows, columns);
            paint(unclipped);
        } else {
            paint(*this);
        }
    }

    // The box inside the bitmap holding every painted pixel; empty when nothing was painted.
    Rect changed() const
    {
        if (m_left >= m_right)
            return {};
        return { static_cast<std::int32_t>(m_left), static_cast<std::int32_t>(m_top),
            static_cast<std::int32_t>(m_right), static_cast<std::int32_t>(m_bottom) };
    }

private:
    std::uint32_t* rowWords(std::int64_t y) const { return m_words + y * m_width; }

    // Pixels first..last of the row at words; nothing when first > last.
    void write(std::uint32_t* words, std::int64_t y, std::int64_t first, std::int64_t last, Color color,
        std::uint32_t word)
    {
        if (first > last)
            return;
        fillWords(words + first, last - first + 1, word);
        m_onSpan(Span { static_cast<std::int32_t>(y), static_cast<std::int32_t>(first),
            static_cast<std::int32_t>(last - first + 1), color });
    }

    // Without a branch: the box starts inverted, so the first span sets it.
    void grow(std::int64_t y, std::int64_t first, std::int64_t last)
    {
        m_left = std::min(m_left, first);
        m_right = std::max(m_right, last + 1);
        m_top = std::min(m_top, y);
        m_bottom = std::max(m_bottom, y + 1);
    }

    // In 64 bits, which the pixel stores cannot alias, so that they stay in registers.
    std::uint32_t* m_words;
    std::int64_t m_width;
    std::int64_t m_height;
    std::int64_t m_left = std::numeric_limits<std::int64_t>::max();
    std::int64_t m_top = std::numeric_limits<std::int64_t>::max();
    std::int64_t m_right = std::numeric_limits<std::int64_t>::min();
    std::int64_t m_bottom = std::numeric_limits<std::int64_t>::min();
    [[no_unique_address]] OnSpan m_onSpan;
};

struct IgnoreSpans {
    void operator()(const Span&) const { }
};

struct TellSpans {
    const SpanListener* listener = nullptr;
    void operator()(const Span& span) const { (*listener)(span); }
};

// The painter of the program's drawing, and the one that also tells a listener each span.
using SpanPainter = BasicSpanPainter<IgnoreSpans>;
using ListenedSpanPainter = BasicSpanPainter<TellSpans>;

} // namespace picture::raster
