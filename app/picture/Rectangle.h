#pragma once

#include "app/picture/Box.h"
#include "app/picture/Pen.h"
#include "app/picture/SpanPainter.h"

namespace picture::raster {

// Rectangle: outline in the pen, inside in the brush.
void rectangle(SpanPainter& painter, const Box& box, const Paint& paint);

} // namespace picture::raster
