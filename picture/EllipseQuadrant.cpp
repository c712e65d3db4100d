// SPDX-License-Identifier: MIT

#include "picture/EllipseQuadrant.h"

#include <algorithm>
#include <cstdlib>

namespace picture::raster {

EllipseQuadrant::EllipseQuadrant(std::int64_t width, std::int64_t height, std::vector<Row>& buffer)
    : m_a(width - 1)
    , m_b(height - 1)
    , m_rows(buffer)
{
    if (width <= walkLimit && height <= walkLimit)
        walk();
    else
        findRows({});
}

EllipseQuadrant::EllipseQuadrant(
    std::int64_t width, std::int64_t height, std::vector<Row>& buffer, Rows asked)
    : m_a(width - 1)
    , m_b(height - 1)
    , m_rows(buffer)
{
    constexpr std::int64_t stepsPerRow = 16;
    const std::int64_t rowsAsked = std::min(asked.last, m_b / 2) - asked.first + 1;
    if (width <= walkLimit && height <= walkLimit && (m_a + m_b) / 2 <= stepsPerRow * rowsAsked)
        walk();
    else
        findRows(asked);
}

EllipseQuadrant::Row EllipseQuadrant::beyondMiddle() const
{
    return { m_a, m_a };
}

EllipseQuadrant::Row EllipseQuadrant::beyondLast() const
{
    return { m_a & 1, m_a & 1 };
}

void EllipseQuadrant::findRows(Rows asked)
{
    const QuadrantRows rows(m_a, m_b);
    m_rowCount = rows.rowCount();
    m_firstKept = asked.first - 2;
    m_rows.clear();
    const std::int64_t last = std::min(asked.last, m_rowCount - 1) + 2;
    for (std::int64_t k = m_firstKept; k <= last; ++k)
        m_rows.push_back(k < 0 ? beyondMiddle() : k >= m_rowCount ? beyondLast() : rows.row(k));
}

// From the right end of the middle row, step to whichever of the diagonal, left and upper
// neighbour has the smallest |F| for F(u,v) = B²u² + A²v² - A²B² (ties in that order), until
// the centre column. An even width then climbs its two centre columns while F(1,v) <= 0; an odd
// width stops at once, so tall thin ellipses lose their tips. F moves by differences: a step
// left adds leftStep = B²(4 - 4u), a step up upStep = A²(4v + 4), and each of those grows by
// 8B² and 8A² as u falls and v rises.
void EllipseQuadrant::walk()
{
    const std::int64_t aa = m_a * m_a;
    const std::int64_t bb = m_b * m_b;
    const std::int64_t centre = m_a & 1;
    std::int64_t u = m_a;
    std::int64_t v = firstV();
    std::int64_t f = bb * u * u + aa * v * v - aa * bb;
    std::int64_t leftStep = bb * (4 - 4 * u);
    std::int64_t upStep = aa * (4 * v + 4);
    m_firstKept = -2;
    m_rows.assign(2, beyondMiddle());
    m_rows.push_back({ u, u });
    while (u > centre) {
        bool left = true;
        bool up = false;
        if (v + 2 <= m_b) {
            const std::int64_t diagonal = std::abs(f + leftStep + upStep);
            const std::int64_t horizontal = std::abs(f + leftStep);
            const std::int64_t vertical = std::abs(f + upStep);
            if (diagonal <= horizontal && diagonal <= vertical)
                up = true;
            else if (horizontal > vertical) {
                left = false;
                up = true;
            }
        }
        if (left) {
            u -= 2;
            f += leftStep;
            leftStep += 8 * bb;
        }
        if (up) {
            v += 2;
            f += upStep;
            upStep += 8 * aa;
            m_rows.push_back({ u, u });
        } else {
            m_rows.back().low = u;
        }
    }
    // Here u = 1 for an even width.
    if (centre == 1)
        for (; v + 2 <= m_b && f + upStep <= 0; v += 2) {
            f += upStep;
            upStep += 8 * aa;
            m_rows.push_back({ 1, 1 });
        }
    m_rowCount = static_cast<std::int64_t>(m_rows.size()) - 2;
    m_rows.insert(m_rows.end(), 2, beyondLast());
}

} // namespace picture::raster
