// SPDX-License-Identifier: MIT

#pragma once

#include "picture/Geometry.h"
#include "picture/Pen.h"
#include "picture/SpanPainter.h"
#include "picture/WindingFill.h"

#include <span>
#include <vector>

namespace picture::raster {

// Room for the edges of a polygon's inside and those crossing one row, kept between shapes so
// that drawing does not allocate.
struct PolygonScratch {
    std::vector<WindingFill::Edge> edges;
    std::vector<WindingFill::Edge*> crossing;
};

// Polygon through the points, closed back to the first: outline in the pen, inside (winding
// rule) in the brush.
template<class Painter>
void polygon(Painter& painter, std::span<const Point> points, const Paint& paint, PolygonScratch& scratch);

} // namespace picture::raster
