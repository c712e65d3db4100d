// SPDX-License-Identifier: MIT

#pragma once

#include "picture/Ellipse.h"
#include "picture/Polygon.h"

namespace picture::raster {

// Everything the shapes of one canvas need to hold for a moment, kept between shapes so that
// drawing does not allocate once the buffers have grown to the bitmap's shapes.
struct Scratch {
    EllipseScratch ellipse;
    PolygonScratch polygon;
};

} // namespace picture::raster
