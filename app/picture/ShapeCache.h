// SPDX-License-Identifier: MIT

#pragma once

#include "app/picture/Color.h"
#include "app/picture/Geometry.h"

#include <array>
#include <cstdint>
#include <vector>

namespace picture::raster {

// A span a shape painted, clipped to the bitmap: pixels x0..x1-1 of row y.
struct PaintedSpan {
    int y = 0;
    int x0 = 0;
    int x1 = 0;
    Color color = 0;
};

// What a shape is, all that its pixels depend on on one bitmap: its kind, its coordinates and
// its colours.
struct ShapeKey {
    enum class Kind : std::uint8_t { ThinEllipse, WideEllipse, ThinLine, WideLine };
    Kind kind = Kind::ThinEllipse;
    std::array<std::int32_t, 4> coordinates {};
    Color penColor = 0;
    Color brushColor = 0;
    friend bool operator==(const ShapeKey&, const ShapeKey&) = default;
};

// The last few shapes drawn, as the spans they painted: a shape drawn again paints those
// spans instead of being worked out anew, as a picture redrawn over and over draws the same
// shapes. Shapes of many spans are not kept.
class ShapeCache {
public:
    static constexpr std::size_t capacity = 8;
    static constexpr std::size_t maxSpans = 2048;

    // The spans of the shape, or null when it is not kept.
    const std::vector<PaintedSpan>* find(const ShapeKey& key);
    // Room for the spans of a shape about to be drawn, in place of the shape used longest ago.
    std::vector<PaintedSpan>& startRecording(const ShapeKey& key);
    // The shape just recorded is kept only if it is small enough.
    void finishRecording();

private:
    struct Entry {
        ShapeKey key;
        std::vector<PaintedSpan> spans;
        std::uint64_t lastUse = 0;
    };
    std::vector<Entry> m_entries;
    std::uint64_t m_clock = 0;
    std::size_t m_recording = 0;
};

} // namespace picture::raster
