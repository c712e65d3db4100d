// SPDX-License-Identifier: MIT

#pragma once

#include "picture/EllipseQuadrant.h"
#include "picture/Geometry.h"
#include "picture/Pen.h"
#include "picture/SpanPainter.h"

#include <vector>

namespace picture::raster {

// Buffers an ellipse needs, kept between shapes so that drawing does not allocate.
struct EllipseScratch {
    std::vector<EllipseQuadrant::Row> quadrant;
};

// Ellipse inscribed in the box of two opposite corners, given in any order: outline in the pen,
// inside in the brush.
template<class Painter>
void ellipse(Painter& painter, const Rect& corners, const Paint& paint, EllipseScratch& scratch);

} // namespace picture::raster
