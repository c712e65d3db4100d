// SPDX-License-Identifier: MIT

#pragma once

#include "app/picture/QuadrantRows.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace picture::raster {

// The pixels of one quarter of an ellipse outline, row by row, as GDI's Ellipse picks them.
// Offsets are doubled and taken from the centre of the box of pixels: with A = w-1 and B = h-1,
// column x has u = 2x - A and row y has v = 2y - B. Row k (k = 0 at the middle) has
// v = B mod 2 + 2k and holds the quarter's pixels u = low..high (in steps of 2).
class EllipseQuadrant {
public:
    using Row = QuadrantRow;

    // For boxes of at least 3x3 pixels. Boxes up to walkLimit on both sides are walked as GDI
    // does, in 64 bits; in larger ones each row asked for is found on its own (QuadrantRows),
    // so that a row off the bitmap costs nothing.
    static constexpr std::int64_t walkLimit = 16384;
    EllipseQuadrant(std::int64_t width, std::int64_t height, std::vector<Row>& buffer);

    std::int64_t a() const { return m_a; }
    std::int64_t b() const { return m_b; }
    std::int64_t firstV() const { return m_b & 1; }
    std::int64_t rowCount() const { return m_rowCount; } // rows beyond it are empty (cut tips)
    Row row(std::int64_t k) const // 0 <= k < rowCount()
    {
        return m_direct ? m_direct->row(k) : m_rows[static_cast<std::size_t>(k)];
    }

private:
    void walk();

    std::int64_t m_a;
    std::int64_t m_b;
    std::int64_t m_rowCount = 0;
    std::vector<Row>& m_rows;
    std::optional<QuadrantRows> m_direct; // boxes beyond walkLimit
};

} // namespace picture::raster
