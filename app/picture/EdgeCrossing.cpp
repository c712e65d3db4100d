// SPDX-License-Identifier: MIT

#include "app/picture/EdgeCrossing.h"

#include "app/picture/Arithmetic.h"

namespace picture::raster {

// Finds the column where an edge crosses a row, in integers; the edge must not be horizontal,
// since m_dy is the divisor.
EdgeCrossing::EdgeCrossing(Point64 top, Point64 bottom)
    : m_top(top)
    , m_bottomY(bottom.y)
    , m_dx(bottom.x - top.x)
    , m_dy(bottom.y - top.y)
    , m_stepX(floorDiv(m_dx, m_dy))
    , m_stepRest(m_dx - m_stepX * m_dy)
{
}

void EdgeCrossing::start(std::int64_t y)
{
    const std::int64_t rows = y - m_top.y;
    m_x = ceilMulDiv(rows, m_dx, m_dy);
    // With m_dx 7, m_dy 3 and rows 1, m_x is 3, counted from m_top.x, and m_rest 9 - 7 = 2.
    m_rest = static_cast<std::int64_t>(Int128 { m_x } * m_dy - Int128 { rows } * m_dx);
}

} // namespace picture::raster
