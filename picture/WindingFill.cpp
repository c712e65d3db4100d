// SPDX-License-Identifier: MIT

#include "picture/WindingFill.h"

namespace picture::raster {

WindingFill::WindingFill(std::span<Edge> edges, std::span<Edge*> crossing)
    : m_edges(edges)
    , m_crossing(crossing)
{
}

void WindingFill::addEdge(Point64 from, Point64 to)
{
    if (from.y == to.y)
        return;
    const bool down = to.y > from.y;
    const Edge edge = down ? Edge { { from, to }, 1 } : Edge { { to, from }, -1 };
    const std::int64_t top = edge.crossing.topY();
    if (m_edgeCount == 0) {
        m_top = top;
        m_bottom = edge.crossing.bottomY();
    }
    m_top = std::min(m_top, top);
    m_bottom = std::max(m_bottom, edge.crossing.bottomY());
    std::size_t at = m_edgeCount++;
    for (; at > 0 && m_edges[at - 1].crossing.topY() > top; --at)
        m_edges[at] = m_edges[at - 1];
    m_edges[at] = edge;
}

// The edges that crossed the row above step down and those that end drop out; those that start
// on this row (on the first row asked for, or above it) join. The crossings stay sorted by x,
// which the step changes little; equal crossings may come in any order, as the runs between
// them are empty.
void WindingFill::moveTo(std::int64_t y)
{
    std::size_t kept = 0;
    for (Edge* e : m_crossing.first(m_crossingCount)) {
        if (y >= e->crossing.bottomY())
            continue;
        e->crossing.step();
        m_crossing[kept++] = e;
    }
    for (; m_started < m_edgeCount && m_edges[m_started].crossing.topY() <= y; ++m_started) {
        Edge& e = m_edges[m_started];
        if (y >= e.crossing.bottomY())
            continue;
        e.crossing.start(y);
        m_crossing[kept++] = &e;
    }
    m_crossingCount = kept;
    for (std::size_t i = 1; i < kept; ++i) {
        Edge* const e = m_crossing[i];
        std::size_t at = i;
        for (; at > 0 && m_crossing[at - 1]->crossing.x() > e->crossing.x(); --at)
            m_crossing[at] = m_crossing[at - 1];
        m_crossing[at] = e;
    }
}

} // namespace picture::raster
