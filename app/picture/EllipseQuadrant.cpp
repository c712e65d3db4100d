#include "app/picture/EllipseQuadrant.h"

#include <algorithm>
#include <cmath>

namespace picture::raster {

EllipseQuadrant::EllipseQuadrant(std::int64_t width, std::int64_t height, std::vector<Row>& buffer)
    : m_a(width - 1)
    , m_b(height - 1)
    , m_rows(buffer)
    , m_walked(width <= exactLimit && height <= exactLimit)
{
    if (m_walked)
        walk();
    else
        m_rowCount = (m_b - firstV()) / 2 + 1;
}

// From the right end of the middle row, step to whichever of the diagonal, left and upper
// neighbour has the smallest |F| for F(u,v) = B²u² + A²v² - A²B² (ties in that order), until
// the centre column. An even width then climbs its two centre columns while F(1,v) <= 0; an odd
// width stops at once, so tall thin ellipses lose their tips.
void EllipseQuadrant::walk()
{
    const std::int64_t aa = m_a * m_a;
    const std::int64_t bb = m_b * m_b;
    const auto f = [&](std::int64_t u, std::int64_t v) { return bb * u * u + aa * v * v - aa * bb; };
    const std::int64_t centre = m_a & 1;
    std::int64_t u = m_a;
    std::int64_t v = firstV();
    m_rows.clear();
    m_rows.push_back({ u, u });
    while (u > centre) {
        bool left = true;
        bool up = false;
        if (v + 2 <= m_b) {
            const std::int64_t diagonal = std::abs(f(u - 2, v + 2));
            const std::int64_t horizontal = std::abs(f(u - 2, v));
            const std::int64_t vertical = std::abs(f(u, v + 2));
            if (diagonal <= horizontal && diagonal <= vertical)
                up = true;
            else if (horizontal > vertical) {
                left = false;
                up = true;
            }
        }
        if (left)
            u -= 2;
        if (up) {
            v += 2;
            m_rows.push_back({ u, u });
        } else {
            m_rows.back().low = u;
        }
    }
    if (centre == 1)
        for (; v + 2 <= m_b && f(1, v + 2) <= 0; v += 2)
            m_rows.push_back({ 1, 1 });
    m_rowCount = static_cast<std::int64_t>(m_rows.size());
}

// Approximates the walk: the row reaches the pixel nearest to the ellipse in this row, or, where
// the ellipse is flat, the last pixel inside it halfway to the next row inwards.
std::int64_t EllipseQuadrant::computedHigh(std::int64_t k) const
{
    if (k == 0)
        return m_a;
    const auto halfWidthAt = [&](std::int64_t v) {
        const double t = static_cast<double>(v) / static_cast<double>(m_b);
        return static_cast<double>(m_a) * std::sqrt(std::max(0.0, 1.0 - t * t));
    };
    const std::int64_t centre = m_a & 1;
    const std::int64_t v = firstV() + 2 * k;
    const double nearest = std::round((halfWidthAt(v) - static_cast<double>(centre)) / 2.0);
    const double flat = std::floor((halfWidthAt(v - 1) - static_cast<double>(centre)) / 2.0);
    return std::clamp<std::int64_t>(
        centre + 2 * static_cast<std::int64_t>(std::max(nearest, flat)), centre, m_a);
}

EllipseQuadrant::Row EllipseQuadrant::row(std::int64_t k) const
{
    if (m_walked)
        return m_rows[static_cast<std::size_t>(k)];
    const std::int64_t high = computedHigh(k);
    if (k + 1 >= m_rowCount)
        return { high, m_a & 1 };
    return { high, std::min(high, computedHigh(k + 1) + 2) };
}

} // namespace picture::raster
