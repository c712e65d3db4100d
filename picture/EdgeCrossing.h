// SPDX-License-Identifier: MIT

#pragma once

#include "picture/Arithmetic.h"
#include "picture/Geometry.h"

#include <cstdint>

namespace picture::raster {

// Where an edge that is not horizontal crosses one row after another: on row y, for
// top.y <= y < bottom.y, at ceil(X(y)). Kept exactly: from one row to the next the crossing
// moves by dx/dy, a whole step and a remainder, so only the first row asked for divides. All
// inline, so that a crossing can live in registers.
class EdgeCrossing {
public:
    EdgeCrossing() = default;
    EdgeCrossing(Point64 top, Point64 bottom) // top.y < bottom.y
        : m_top(top)
        , m_bottomY(bottom.y)
        , m_dx(bottom.x - top.x)
        , m_dy(bottom.y - top.y)
        , m_stepX(floorDiv(m_dx, m_dy))
        , m_stepRest(m_dx - m_stepX * m_dy)
    {
    }

    std::int64_t topY() const { return m_top.y; }
    std::int64_t bottomY() const { return m_bottomY; }
    std::int64_t x() const { return m_top.x + m_x; } // ceil(X) on the current row

    void start(std::int64_t y) // the current row becomes y
    {
        const std::int64_t rows = y - m_top.y;
        m_x = ceilMulDiv(rows, m_dx, m_dy);
        m_rest = static_cast<std::int64_t>(Int128 { m_x } * m_dy - Int128 { rows } * m_dx);
    }
    void step() // the current row moves down one
    {
        m_x += m_stepX;
        m_rest -= m_stepRest;
        if (m_rest < 0) {
            m_rest += m_dy;
            ++m_x;
        }
    }

private:
    Point64 m_top;
    std::int64_t m_bottomY = 0;
    std::int64_t m_dx = 0;
    std::int64_t m_dy = 1;
    std::int64_t m_stepX = 0; // floor(dx / dy)
    std::int64_t m_stepRest = 0; // dx - stepX * dy, in [0, dy)
    std::int64_t m_x = 0; // ceil(X) - top.x on the current row
    std::int64_t m_rest = 0; // m_x * dy - (row - top.y) * dx, in [0, dy)
};

} // namespace picture::raster
