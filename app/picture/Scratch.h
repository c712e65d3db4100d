// SPDX-License-Identifier: MIT

#pragma once

#include "app/picture/Ellipse.h"
#include "app/picture/Geometry.h"
#include "app/picture/WindingFill.h"

#include <vector>

namespace picture::raster {

// Everything the shapes of one canvas need to hold for a moment, kept between shapes so that
// drawing does not allocate once the buffers have grown to the bitmap's shapes.
struct Scratch {
    EllipseScratch ellipse;
    WindingFillScratch windingFill; // a polygon's inside and every wide line's body
    std::vector<Point64> points;
};

} // namespace picture::raster
