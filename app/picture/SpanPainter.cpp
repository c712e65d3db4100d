#include "SpanPainter.h"

#include <algorithm>

namespace picture::raster {

void SpanPainter::paint(std::int64_t y, std::int64_t first, std::int64_t last, Color color)
{
    if (!rowVisible(y))
        return;
    first = std::max<std::int64_t>(first, 0);
    last = std::min(last, width() - 1);
    if (first > last)
        return;
    const int row = static_cast<int>(y);
    const int x0 = static_cast<int>(first);
    const int x1 = static_cast<int>(last) + 1;
    m_bitmap.fillSpan(row, x0, x1, color);
    if (!m_any) {
        m_left = x0;
        m_right = x1;
        m_top = row;
        m_bottom = row + 1;
        m_any = true;
        return;
    }
    m_left = std::min(m_left, x0);
    m_right = std::max(m_right, x1);
    m_top = std::min(m_top, row);
    m_bottom = std::max(m_bottom, row + 1);
}

Rect SpanPainter::changed() const
{
    if (!m_any)
        return {};
    return { m_left, m_top, m_right, m_bottom };
}

} // namespace picture::raster
