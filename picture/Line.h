// SPDX-License-Identifier: MIT

#pragma once

#include "picture/Geometry.h"
#include "picture/Pen.h"
#include "picture/SpanPainter.h"

namespace picture::raster {

// LineTo with the thin pen: from `from` towards `to`, the end point left out.
template<class Painter> void thinLine(Painter& painter, Point64 from, Point64 to, Color color);

} // namespace picture::raster
