// SPDX-License-Identifier: MIT

#include "picture/ConvexRows.h"

#include <algorithm>

namespace picture::raster {

namespace {

std::size_t topCorner(std::span<const Point64> corners)
{
    return static_cast<std::size_t>(std::min_element(corners.begin(), corners.end(),
                                        [](const Point64& a, const Point64& b) { return a.y < b.y; })
        - corners.begin());
}

} // namespace

ConvexRows::Chain::Chain(std::span<const Point64> corners, std::size_t top, std::size_t step)
    : m_corners(corners)
    , m_at(top)
    , m_step(step)
{
}

// Moves to the edge that crosses row y (edges that end above it, horizontal ones among them,
// are passed by); below the polygon's top the chain goes down until its bottom corner.
void ConvexRows::Chain::moveTo(std::int64_t y)
{
    const auto next = [&](std::size_t i) { return (i + m_step) % m_corners.size(); };
    while (m_corners[next(m_at)].y <= y)
        m_at = next(m_at);
    m_edge = EdgeCrossing(m_corners[m_at], m_corners[next(m_at)]);
    m_edge.start(y);
    m_started = true;
}

ConvexRows::ConvexRows(std::span<const Point64> corners)
    : m_forward(corners, topCorner(corners), 1)
    , m_backward(corners, topCorner(corners), corners.size() - 1)
{
    const auto [low, high] = std::minmax_element(
        corners.begin(), corners.end(), [](const Point64& a, const Point64& b) { return a.y < b.y; });
    m_top = low->y;
    m_bottom = high->y;
}

} // namespace picture::raster
