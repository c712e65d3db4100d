// SPDX-License-Identifier: MIT

#pragma once

#include "picture/QuadrantRows.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace picture::raster {

// The pixels of one quarter of an ellipse outline, row by row, as GDI's Ellipse picks them.
// Offsets are doubled and taken from the centre of the box of pixels: with A = w-1 and B = h-1,
// column x has u = 2x - A and row y has v = 2y - B. Row k (k = 0 at the middle) has
// v = B mod 2 + 2k and holds the quarter's pixels u = low..high (in steps of 2).
class EllipseQuadrant {
public:
    using Row = QuadrantRow;

    // The rows first..last, of those there are.
    struct Rows {
        std::int64_t first = 0;
        std::int64_t last = std::numeric_limits<std::int64_t>::max();
    };

    // For boxes of at least 3x3 pixels. Every row: boxes up to walkLimit on both sides are walked
    // as GDI does, in 64 bits; in larger ones each row is found on its own (QuadrantRows) and
    // kept. The fuzzer checks the rows found on their own against this walk.
    static constexpr std::int64_t walkLimit = 16384;
    EllipseQuadrant(std::int64_t width, std::int64_t height, std::vector<Row>& buffer);

    // Only the rows asked for, walked or found on their own, whichever costs less: a row found on
    // its own costs about sixteen steps of the walk, and the walk takes (A + B) / 2 steps
    // whatever rows are asked for. So the cost follows the rows asked for, not the size of the
    // box.
    EllipseQuadrant(std::int64_t width, std::int64_t height, std::vector<Row>& buffer, Rows asked);

    std::int64_t a() const { return m_a; }
    std::int64_t b() const { return m_b; }
    std::int64_t firstV() const { return m_b & 1; }
    std::int64_t rowCount() const { return m_rowCount; } // rows beyond it are empty (cut tips)

    // A row asked for, 0 <= k < rowCount(), or one of the two rows on either side of those: the
    // chain goes on along the middle row before it ({A, A}) and up the centre column after the
    // last row ({A mod 2, A mod 2}).
    Row row(std::int64_t k) const { return m_rows[static_cast<std::size_t>(k - m_firstKept)]; }

private:
    void walk();
    void findRows(Rows asked);
    Row beyondMiddle() const;
    Row beyondLast() const;

    std::int64_t m_a;
    std::int64_t m_b;
    std::int64_t m_rowCount = 0;
    std::int64_t m_firstKept = 0;
    std::vector<Row>& m_rows;
};

} // namespace picture::raster
