// SPDX-License-Identifier: MIT

#pragma once

#include "picture/EdgeCrossing.h"
#include "picture/Geometry.h"
#include "picture/SpanPainter.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

namespace picture::raster {

// The rows of a convex polygon as the winding rule fills them (see WindingFill). Each row has
// one crossing on each of the two chains of edges from the top corner down to the bottom one,
// and its inside runs between them (a polygon of no area has both on one line: no inside).
// Rows are asked for from the top down, one after the other, as each crossing moves on by a step.
class ConvexRows {
public:
    explicit ConvexRows(std::span<const Point64> corners); // kept by the caller

    std::int64_t top() const { return m_top; }
    std::int64_t bottom() const { return m_bottom; } // the first row below the polygon
    Run row(std::int64_t y) // top <= y < bottom
    {
        const std::int64_t a = m_forward.crossingAt(y);
        const std::int64_t b = m_backward.crossingAt(y);
        return { std::min(a, b), std::max(a, b) - 1 };
    }

private:
    // The edges from the top corner one way round, which cross the rows monotonically.
    class Chain {
    public:
        Chain(std::span<const Point64> corners, std::size_t top, std::size_t step);
        std::int64_t crossingAt(std::int64_t y)
        {
            if (m_started && y < m_edge.bottomY())
                m_edge.step();
            else
                moveTo(y);
            return m_edge.x();
        }

    private:
        void moveTo(std::int64_t y);

        std::span<const Point64> m_corners;
        std::size_t m_at; // the corner the current edge starts from
        std::size_t m_step; // 1 or corners - 1: the next corner one way round
        EdgeCrossing m_edge;
        bool m_started = false;
    };

    std::int64_t m_top = 0;
    std::int64_t m_bottom = 0;
    Chain m_forward;
    Chain m_backward;
};

} // namespace picture::raster
