/*
 * Fills spans the caller has already clipped and grows one half-open box around them. A flag marks
 * whether the box holds anything, so the first span sets it outright.
 */
#include "app/picture/SpanPainter.h"

#include <algorithm>

namespace picture::raster {

void SpanPainter::paintClipped(int y, int x0, int x1, Color color)
{
    m_bitmap.fillSpan(y, x0, x1, color);
    if (!m_any) {
        m_left = x0;
        m_right = x1;
        m_top = y;
        m_bottom = y + 1;
        m_any = true;
        return;
    }
    m_left = std::min(m_left, x0);
    m_right = std::max(m_right, x1);
    m_top = std::min(m_top, y);
    m_bottom = std::max(m_bottom, y + 1);
}

Rect SpanPainter::changed() const
{
    if (!m_any)
        return {};
    return { m_left, m_top, m_right, m_bottom };
}

} // namespace picture::raster
