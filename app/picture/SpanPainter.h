// SPDX-License-Identifier: MIT

#pragma once

#include "app/picture/Bitmap.h"
#include "app/picture/Color.h"
#include "app/picture/Geometry.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace picture::raster {

// Paints row spans given in 64-bit coordinates, clipped to the bitmap, and remembers the box
// around everything it painted. All rasterizer shapes go through it.
class SpanPainter {
public:
    explicit SpanPainter(Bitmap& bitmap)
        : m_bitmap(bitmap)
    {
    }

    std::int64_t width() const { return m_bitmap.width(); }
    std::int64_t height() const { return m_bitmap.height(); }
    bool rowVisible(std::int64_t y) const { return y >= 0 && y < height(); }

    // Paints pixels first..last (both included) of row y; anything outside the bitmap is skipped.
    void paint(std::int64_t y, std::int64_t first, std::int64_t last, Color color)
    {
        if (!rowVisible(y))
            return;
        first = std::max<std::int64_t>(first, 0);
        last = std::min(last, width() - 1);
        if (first <= last)
            paintClipped(static_cast<int>(y), static_cast<int>(first), static_cast<int>(last) + 1, color);
    }

    // The box inside the bitmap holding every painted pixel; empty when nothing was painted.
    Rect changed() const
    {
        if (m_changed.left >= m_changed.right)
            return {};
        return m_changed;
    }

private:
    void paintClipped(int y, int x0, int x1, Color color)
    {
        m_bitmap.fillSpan(y, x0, x1, color);
        // Without a branch: the box starts inverted, so the first span sets it.
        m_changed.left = std::min(m_changed.left, x0);
        m_changed.top = std::min(m_changed.top, y);
        m_changed.right = std::max(m_changed.right, x1);
        m_changed.bottom = std::max(m_changed.bottom, y + 1);
    }

    Bitmap& m_bitmap;
    Rect m_changed { std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(),
        std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min() };
};

// An inclusive run of pixels in one row; empty when first > last.
struct Run {
    std::int64_t first = 1;
    std::int64_t last = 0;
    bool isEmpty() const { return first > last; }
};

} // namespace picture::raster
