// SPDX-License-Identifier: MIT

#pragma once

#include "app/picture/Geometry.h"
#include "app/picture/SpanPainter.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace picture::raster {

// Polygon fill with the non-zero winding rule, one scanline at a time. Pixel (x, y) is inside
// when the point (x, y) itself is: on row y every edge with top <= y < bottom crosses at X, and
// between crossings of non-zero winding the run is ceil(X_left) .. ceil(X_right)-1.
class WindingFill {
public:
    // An edge and where it crosses the row it was last asked for, kept exactly: from one row to
    // the next its crossing moves by dx/dy, a whole step and a remainder.
    class Edge {
    public:
        Edge() = default;
        Edge(Point64 top, Point64 bottom, int winding);

        bool crosses(std::int64_t y) const { return y >= m_top.y && y < m_bottomY; }
        // ceil(X) on row y, which the edge crosses.
        std::int64_t crossingAt(std::int64_t y)
        {
            if (y == m_row + 1)
                step();
            else if (y != m_row)
                start(y);
            m_row = y;
            return m_top.x + m_x;
        }
        int winding() const { return m_winding; }
        std::int64_t topY() const { return m_top.y; }
        std::int64_t bottomY() const { return m_bottomY; }

    private:
        void step()
        {
            m_x += m_stepX;
            m_rest -= m_stepRest;
            if (m_rest < 0) {
                m_rest += m_dy;
                ++m_x;
            }
        }
        void start(std::int64_t y);

        Point64 m_top; // the end with the smaller y
        std::int64_t m_bottomY = 0;
        std::int64_t m_dx = 0;
        std::int64_t m_dy = 1;
        std::int64_t m_stepX = 0; // floor(dx / dy)
        std::int64_t m_stepRest = 0; // dx - stepX * dy, in [0, dy)
        std::int64_t m_row = 0; // the row of m_x; below the top before the first row asked for
        std::int64_t m_x = 0; // ceil(X(row)) - top.x
        std::int64_t m_rest = 0; // m_x * dy - (row - top.y) * dx, in [0, dy)
        int m_winding = 0; // +1 drawn downwards, -1 upwards
    };
    struct Crossing {
        std::int64_t x; // ceil(X)
        int winding;
    };

    // The edges and the crossings of a row are kept in the caller's storage, room for one of
    // each per edge added.
    WindingFill(std::span<Edge> edges, std::span<Crossing> crossings);

    void addEdge(Point64 from, Point64 to); // horizontal edges are left out
    std::int64_t top() const { return m_top; }
    std::int64_t bottom() const { return m_bottom; } // the first row below every edge

    // Calls visit(first, last) for each inside run of row y, from left to right. Rows asked for
    // one after the other cost no division.
    template<typename Visit> void forEachRun(std::int64_t y, Visit&& visit);

    template<class Painter> void paint(Painter& painter, Color color);

private:
    std::span<const Crossing> collectCrossings(std::int64_t y);

    std::span<Edge> m_edges;
    std::span<Crossing> m_crossings;
    std::size_t m_edgeCount = 0;
    std::int64_t m_top = 0;
    std::int64_t m_bottom = 0;
};

template<typename Visit> void WindingFill::forEachRun(std::int64_t y, Visit&& visit)
{
    int winding = 0;
    std::int64_t start = 0;
    for (const Crossing& c : collectCrossings(y)) {
        const int before = winding;
        winding += c.winding;
        if (before == 0 && winding != 0)
            start = c.x;
        else if (before != 0 && winding == 0 && start <= c.x - 1)
            visit(start, c.x - 1);
    }
}

template<class Painter> void WindingFill::paint(Painter& painter, Color color)
{
    if (m_edgeCount == 0)
        return;
    const std::int64_t first = std::max<std::int64_t>(m_top, 0);
    const std::int64_t last = std::min(m_bottom - 1, painter.height() - 1);
    for (std::int64_t y = first; y <= last; ++y)
        forEachRun(y, [&](std::int64_t x0, std::int64_t x1) { painter.paint(y, x0, x1, color); });
}

} // namespace picture::raster
