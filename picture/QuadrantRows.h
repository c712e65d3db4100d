// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace picture::raster {

// One row of an ellipse quadrant, in the doubled offsets of EllipseQuadrant.
struct QuadrantRow {
    std::int64_t high; // outermost pixel: the region of the row reaches it
    std::int64_t low; // last pixel before the chain steps to the next row
};

// The rows of the quadrant walk (see EllipseQuadrant), each found on its own from the ellipse
// equation instead of by walking, so that a row costs the same whatever the size of the box.
// Exact for every A = w-1 and B = h-1 from 2 up to 2^32 - 2 (products in 128 bits). Where the
// reference's own arithmetic overflows, boxes keep the rule here and do not copy its drift.
class QuadrantRows {
public:
    QuadrantRows(std::int64_t a, std::int64_t b);

    std::int64_t rowCount() const { return m_rowCount; }
    QuadrantRow row(std::int64_t k) const; // 0 <= k < rowCount()

private:
    std::int64_t lastColumnIn(std::int64_t w) const;
    std::int64_t lastColumnNearer(std::int64_t v) const;
    std::int64_t exit(std::int64_t v) const;

    std::int64_t m_a;
    std::int64_t m_b;
    std::int64_t m_centre;
    std::int64_t m_lastWalkedV = 0;
    std::int64_t m_rowCount = 0;
};

} // namespace picture::raster
