#pragma once

#include "app/picture/Line.h"
#include "app/picture/Pen.h"
#include "app/picture/SpanPainter.h"
#include "app/picture/WideLine.h"
#include "app/picture/WindingFill.h"

#include <span>
#include <vector>

namespace picture::raster {

// Buffers of a polygon, kept between shapes so that drawing does not allocate.
struct PolygonScratch {
    std::vector<WindingFill::Edge> edges;
    std::vector<WindingFill::Crossing> crossings;
    WideLineScratch lines;
};

// Polygon through the points, closed back to the first: outline in the pen, inside (winding
// rule) in the brush.
void polygon(
    SpanPainter& painter, std::span<const Point64> points, const Paint& paint, PolygonScratch& scratch);

} // namespace picture::raster
