// SPDX-License-Identifier: MIT

#pragma once

#include "picture/Line.h"
#include "picture/SpanPainter.h"

namespace picture::raster {

// LineTo with the width-2 round pen: both end points are covered. Its body is a winding fill.
template<class Painter> void wideLine(Painter& painter, Point64 from, Point64 to, Color color);

} // namespace picture::raster
