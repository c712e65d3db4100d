#pragma once

#include "app/picture/Line.h"
#include "app/picture/SpanPainter.h"
#include "app/picture/WindingFill.h"

#include <vector>

namespace picture::raster {

// Buffers of the wide line's body, kept between shapes so that drawing does not allocate.
struct WideLineScratch {
    std::vector<WindingFill::Edge> edges;
    std::vector<WindingFill::Crossing> crossings;
};

// LineTo with the width-2 round pen: both end points are covered.
void wideLine(SpanPainter& painter, Point64 from, Point64 to, Color color, WideLineScratch& scratch);

} // namespace picture::raster
