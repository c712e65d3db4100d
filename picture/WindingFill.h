// SPDX-License-Identifier: MIT

#pragma once

#include "picture/Color.h"
#include "picture/EdgeCrossing.h"
#include "picture/Geometry.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace picture::raster {

// Polygon fill with the non-zero winding rule, one scanline at a time. Pixel (x, y) is inside
// when the point (x, y) itself is: on row y every edge with top <= y < bottom crosses at X, and
// between crossings of non-zero winding the run is ceil(X_left) .. ceil(X_right)-1.
class WindingFill {
public:
    struct Edge {
        EdgeCrossing crossing;
        int winding = 0; // +1 drawn downwards, -1 upwards
    };

    // The edges, and the edges that cross a row, are kept in the caller's storage: room for one
    // of each per edge added.
    WindingFill(std::span<Edge> edges, std::span<Edge*> crossing);

    void addEdge(Point64 from, Point64 to); // horizontal edges are left out
    std::int64_t top() const { return m_top; }
    std::int64_t bottom() const { return m_bottom; } // the first row below every edge

    // Calls visit(first, last) for each inside run of row y, from left to right. Rows are asked
    // for from the top down, one after the other, so that each crossing moves on by a step.
    template<typename Visit> void forEachRun(std::int64_t y, Visit&& visit);

    template<class Painter> void paint(Painter& painter, Color color);

private:
    void moveTo(std::int64_t y);

    std::span<Edge> m_edges; // by top
    std::span<Edge*> m_crossing; // the edges crossing the row, by x
    std::size_t m_edgeCount = 0;
    std::size_t m_started = 0; // edges m_edges[0 .. m_started) have been reached
    std::size_t m_crossingCount = 0;
    std::int64_t m_top = 0;
    std::int64_t m_bottom = 0;
};

template<typename Visit> void WindingFill::forEachRun(std::int64_t y, Visit&& visit)
{
    moveTo(y);
    int winding = 0;
    std::int64_t start = 0;
    for (const Edge* e : m_crossing.first(m_crossingCount)) {
        const int before = winding;
        winding += e->winding;
        const std::int64_t x = e->crossing.x();
        if (before == 0 && winding != 0)
            start = x;
        else if (before != 0 && winding == 0 && start <= x - 1)
            visit(start, x - 1);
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
