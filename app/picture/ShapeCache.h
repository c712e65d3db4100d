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

// Adds the span to a recording; out of line, so that painting a span stays small enough to be
// inlined into every shape.
void addSpan(std::vector<PaintedSpan>& recording, const PaintedSpan& span);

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

// The last few shapes drawn. A shape drawn a second time is kept as the spans it painted, and
// from the third time on those spans are painted instead of the shape being worked out anew,
// as a picture redrawn over and over draws the same shapes. A shape drawn once costs nothing
// more; shapes of many spans are not kept.
class ShapeCache {
public:
    static constexpr std::size_t capacity = 8;
    static constexpr std::size_t maxSpans = 2048;

    // What to do with the shape: paint `kept`; or draw it, adding what it paints to
    // `recording` if that is not null, and call finishRecording().
    struct Use {
        const std::vector<PaintedSpan>* kept = nullptr;
        std::vector<PaintedSpan>* recording = nullptr;
    };
    Use use(const ShapeKey& key);
    void finishRecording();

private:
    enum class State : std::uint8_t { SeenOnce, Kept, TooLarge };
    struct Entry {
        ShapeKey key;
        State state = State::SeenOnce;
        std::vector<PaintedSpan> spans;
        std::uint64_t lastUse = 0;
    };
    Entry& entryFor(const ShapeKey& key, bool& found);

    std::vector<Entry> m_entries;
    std::uint64_t m_clock = 0;
    Entry* m_recording = nullptr;
};

} // namespace picture::raster
