// SPDX-License-Identifier: MIT

#pragma once

#include "app/picture/Color.h"
#include "app/picture/Geometry.h"
#include "app/picture/SpanPainter.h"

namespace picture::raster {

// FillRect: the box in one colour, no outline.
template<class Painter> void fillRect(Painter& painter, const Rect& box, Color color);

} // namespace picture::raster
