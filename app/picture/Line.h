// SPDX-License-Identifier: MIT

#pragma once

#include "app/picture/Geometry.h"
#include "app/picture/Pen.h"
#include "app/picture/SpanPainter.h"

namespace picture::raster {

// LineTo with the thin pen: from `from` towards `to`, the end point left out.
template<class Painter> void thinLine(Painter& painter, Point64 from, Point64 to, Color color);

} // namespace picture::raster
