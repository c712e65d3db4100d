// SPDX-License-Identifier: MIT

#include "app/picture/WindingFill.h"

#include "app/picture/Arithmetic.h"

#include <algorithm>

namespace picture::raster {

// The row starts two above the top, not one: crossingAt steps when asked for m_row + 1, so with
// top.y - 1 the top row would take a step and get the x of the row below. The divisions need dy
// above 0.
WindingFill::Edge::Edge(Point64 top, Point64 bottom, int winding)
    : m_top(top)
    , m_bottomY(bottom.y)
    , m_dx(bottom.x - top.x)
    , m_dy(bottom.y - top.y)
    , m_stepX(floorDiv(m_dx, m_dy))
    , m_stepRest(m_dx - m_stepX * m_dy)
    , m_row(top.y - 2)
    , m_winding(winding)
{
}

void WindingFill::Edge::start(std::int64_t y)
{
    const std::int64_t rows = y - m_top.y;
    m_x = ceilMulDiv(rows, m_dx, m_dy);
    // The products are taken in 128 bits, though their difference lies in [0, dy). With dx 5, dy 3
    // and one row down, m_x is 2 and the rest is 6 - 5 = 1.
    m_rest = static_cast<std::int64_t>(Int128 { m_x } * m_dy - Int128 { rows } * m_dx);
}

WindingFill::WindingFill(std::span<Edge> edges, std::span<Crossing> crossings)
    : m_edges(edges)
    , m_crossings(crossings)
{
}

void WindingFill::addEdge(Point64 from, Point64 to)
{
    if (from.y == to.y)
        return;
    const bool down = to.y > from.y;
    const Edge edge = down ? Edge(from, to, 1) : Edge(to, from, -1);
    // The first edge sets both bounds; otherwise their initial zeros would stretch the range to
    // row 0.
    if (m_edgeCount == 0) {
        m_top = edge.topY();
        m_bottom = edge.bottomY();
    }
    m_top = std::min(m_top, edge.topY());
    m_bottom = std::max(m_bottom, edge.bottomY());
    m_edges[m_edgeCount++] = edge;
}

// Sorted by x; crossings at the same x stay in the order of their edges.
std::span<const WindingFill::Crossing> WindingFill::collectCrossings(std::int64_t y)
{
    std::size_t count = 0;
    for (Edge& e : m_edges.first(m_edgeCount)) {
        if (!e.crosses(y))
            continue;
        const Crossing crossing { e.crossingAt(y), e.winding() };
        std::size_t at = count++;
        // Insertion sort in the shared storage, which the next call overwrites.
        for (; at > 0 && m_crossings[at - 1].x > crossing.x; --at)
            m_crossings[at] = m_crossings[at - 1];
        m_crossings[at] = crossing;
    }
    return m_crossings.first(count);
}

} // namespace picture::raster
