#pragma once

#include "Box.h"
#include "Pen.h"
#include "SpanPainter.h"

namespace picture::raster {

// Rectangle: outline in the pen, inside in the brush.
void rectangle(SpanPainter& painter, const Box& box, const Paint& paint);

} // namespace picture::raster
