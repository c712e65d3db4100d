// SPDX-License-Identifier: MIT

#pragma once

#include "picture/Geometry.h"
#include "picture/Pen.h"
#include "picture/SpanPainter.h"

namespace picture::raster {

// Rectangle in the box of two opposite corners, given in any order: outline in the pen, inside
// in the brush.
template<class Painter> void rectangle(Painter& painter, const Rect& corners, const Paint& paint);

} // namespace picture::raster
