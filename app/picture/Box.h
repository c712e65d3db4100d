#pragma once

#include <algorithm>
#include <cstdint>

namespace picture::raster {

// A shape's box in 64-bit coordinates, normalised: left <= right, top <= bottom; the right
// column and the bottom row lie outside it.
struct Box {
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t right = 0;
    std::int64_t bottom = 0;

    std::int64_t width() const { return right - left; }
    std::int64_t height() const { return bottom - top; }
    bool isEmpty() const { return left == right || top == bottom; }
};

// Rectangle and Ellipse take their two corners in any order.
inline Box normalisedBox(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    return { std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2) };
}

} // namespace picture::raster
