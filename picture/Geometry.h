// SPDX-License-Identifier: MIT

#pragma once

#include <algorithm>
#include <cstdint>

namespace picture {

struct Point {
    std::int32_t x = 0;
    std::int32_t y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// A point for exact arithmetic on 32-bit coordinates, whose sums and differences need 64 bits.
struct Point64 {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

// A box of pixels: the right column and the bottom row lie outside it.
struct Rect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
    bool isEmpty() const { return left >= right || top >= bottom; }
    bool contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    // In 64 bits: a side may span the whole 32-bit range.
    std::int64_t width() const { return std::int64_t { right } - left; }
    std::int64_t height() const { return std::int64_t { bottom } - top; }

    // The same pixels with left <= right and top <= bottom: Rectangle and Ellipse take a box's
    // two corners in any order.
    Rect normalised() const
    {
        return { std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom) };
    }

    // The smallest box holding both; an empty box adds nothing.
    Rect united(const Rect& other) const
    {
        if (other.isEmpty())
            return *this;
        if (isEmpty())
            return other;
        return { std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom) };
    }
};

} // namespace picture
