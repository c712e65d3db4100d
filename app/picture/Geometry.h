#pragma once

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
};

} // namespace picture
