#pragma once

#include "app/picture/Box.h"
#include "app/picture/EllipseQuadrant.h"
#include "app/picture/Pen.h"
#include "app/picture/SpanPainter.h"

#include <vector>

namespace picture::raster {

// Buffers an ellipse needs, kept between shapes so that drawing does not allocate.
struct EllipseScratch {
    std::vector<EllipseQuadrant::Row> quadrant;
    struct Sides {
        Run left;
        Run right;
    };
    std::vector<Sides> outline; // one per visible row
};

// Ellipse inscribed in the box: outline in the pen, inside in the brush.
void ellipse(SpanPainter& painter, const Box& box, const Paint& paint, EllipseScratch& scratch);

} // namespace picture::raster
