// SPDX-License-Identifier: MIT

#pragma once

#include "app/picture/Line.h"
#include "app/picture/Pen.h"
#include "app/picture/SpanPainter.h"
#include "app/picture/WideLine.h"
#include "app/picture/WindingFill.h"

#include <span>

namespace picture::raster {

// Polygon through the points, closed back to the first: outline in the pen, inside (winding
// rule) in the brush. The fill and then each wide line of the outline use the scratch in turn.
void polygon(
    SpanPainter& painter, std::span<const Point64> points, const Paint& paint, WindingFillScratch& scratch);

} // namespace picture::raster
