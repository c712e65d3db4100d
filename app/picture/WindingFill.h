// SPDX-License-Identifier: MIT

#pragma once

#include "app/picture/Geometry.h"
#include "app/picture/SpanPainter.h"

#include <cstdint>
#include <vector>

namespace picture::raster {

struct WindingFillScratch;

// Polygon fill with the non-zero winding rule, one scanline at a time. Pixel (x, y) is inside
// when the point (x, y) itself is: on row y every edge with top <= y < bottom crosses at X, and
// between crossings of non-zero winding the run is ceil(X_left) .. ceil(X_right)-1.
class WindingFill {
public:
    struct Edge {
        Point64 top; // the end with the smaller y
        std::int64_t bottomY;
        std::int64_t dx; // bottom.x - top.x
        int winding; // +1 drawn downwards, -1 upwards
    };
    struct Crossing {
        std::int64_t x; // ceil(X)
        int winding;
    };

    // The buffers are the caller's, reused from shape to shape; one fill at a time uses them.
    explicit WindingFill(WindingFillScratch& scratch);

    void addEdge(Point64 from, Point64 to); // horizontal edges are left out
    std::int64_t top() const { return m_top; }
    std::int64_t bottom() const { return m_bottom; } // the first row below every edge

    // Calls visit(first, last) for each inside run of row y, from left to right.
    template<typename Visit> void forEachRun(std::int64_t y, Visit&& visit);

    void paint(SpanPainter& painter, Color color);

private:
    void collectCrossings(std::int64_t y);

    std::vector<Edge>& m_edges;
    std::vector<Crossing>& m_crossings;
    std::int64_t m_top = 0;
    std::int64_t m_bottom = 0;
};

// Buffers of a winding fill, kept between shapes so that drawing does not allocate.
struct WindingFillScratch {
    std::vector<WindingFill::Edge> edges;
    std::vector<WindingFill::Crossing> crossings;
};

template<typename Visit> void WindingFill::forEachRun(std::int64_t y, Visit&& visit)
{
    collectCrossings(y);
    int winding = 0;
    std::int64_t start = 0;
    for (const Crossing& c : m_crossings) {
        const int before = winding;
        winding += c.winding;
        if (before == 0 && winding != 0)
            start = c.x;
        else if (before != 0 && winding == 0 && start <= c.x - 1)
            visit(start, c.x - 1);
    }
}

} // namespace picture::raster
