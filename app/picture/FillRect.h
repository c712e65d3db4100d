#pragma once

#include "app/picture/Bitmap.h"
#include "app/picture/Geometry.h"

namespace picture::raster {

// Fills a box with one colour, no outline; returns the part of the bitmap it painted.
Rect fillRect(Bitmap& bitmap, const Rect& box, Color color);

} // namespace picture::raster
