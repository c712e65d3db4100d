// SPDX-License-Identifier: MIT

#pragma once

#include "picture/Color.h"
#include "picture/Geometry.h"
#include "picture/SpanPainter.h"

namespace picture::raster {

// FillRect: the box in one colour, no outline.
template<class Painter> void fillRect(Painter& painter, const Rect& box, Color color);

} // namespace picture::raster
