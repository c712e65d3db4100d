// SPDX-License-Identifier: MIT

#pragma once

#include "picture/Color.h"

#include <cstdint>
#include <functional>

namespace picture {

// A run of pixels as a shape painted it, clipped to the bitmap: x .. x + count - 1 of row y.
struct Span {
    std::int32_t y = 0;
    std::int32_t x = 0;
    std::int32_t count = 0;
    Color color = 0;
    friend bool operator==(const Span&, const Span&) = default;
};

using SpanListener = std::function<void(const Span&)>;

} // namespace picture
