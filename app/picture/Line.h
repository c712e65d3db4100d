#pragma once

#include "app/picture/Pen.h"
#include "app/picture/SpanPainter.h"

#include <cstdint>

namespace picture::raster {

struct Point64 {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

// LineTo with the thin pen: from `from` towards `to`, the end point left out.
void thinLine(SpanPainter& painter, Point64 from, Point64 to, Color color);

} // namespace picture::raster
