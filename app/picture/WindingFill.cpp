// SPDX-License-Identifier: MIT

#include "app/picture/WindingFill.h"

#include "app/picture/Arithmetic.h"

#include <algorithm>

namespace picture::raster {

WindingFill::WindingFill(WindingFillScratch& scratch)
    : m_edges(scratch.edges)
    , m_crossings(scratch.crossings)
{
    m_edges.clear();
}

void WindingFill::addEdge(Point64 from, Point64 to)
{
    if (from.y == to.y)
        return;
    const bool down = to.y > from.y;
    const Point64 top = down ? from : to;
    const Point64 bottom = down ? to : from;
    if (m_edges.empty()) {
        m_top = top.y;
        m_bottom = bottom.y;
    }
    m_top = std::min(m_top, top.y);
    m_bottom = std::max(m_bottom, bottom.y);
    m_edges.push_back({ top, bottom.y, bottom.x - top.x, down ? 1 : -1 });
}

void WindingFill::collectCrossings(std::int64_t y)
{
    m_crossings.clear();
    for (const Edge& e : m_edges) {
        if (y < e.top.y || y >= e.bottomY)
            continue;
        const std::int64_t x = e.top.x + ceilMulDiv(y - e.top.y, e.dx, e.bottomY - e.top.y);
        // Insertion keeps the few crossings of a row sorted by x.
        auto at = m_crossings.end();
        while (at != m_crossings.begin() && (at - 1)->x > x)
            --at;
        m_crossings.insert(at, { x, e.winding });
    }
}

void WindingFill::paint(SpanPainter& painter, Color color)
{
    if (m_edges.empty())
        return;
    const std::int64_t first = std::max<std::int64_t>(m_top, 0);
    const std::int64_t last = std::min(m_bottom - 1, painter.height() - 1);
    for (std::int64_t y = first; y <= last; ++y)
        forEachRun(y, [&](std::int64_t x0, std::int64_t x1) { painter.paint(y, x0, x1, color); });
}

} // namespace picture::raster
