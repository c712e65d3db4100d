// SPDX-License-Identifier: MIT

#include "app/picture/Polygon.h"

namespace picture::raster {

namespace {

void fillInside(
    SpanPainter& painter, std::span<const Point64> points, Color color, WindingFillScratch& scratch)
{
    WindingFill fill(scratch);
    for (std::size_t i = 0; i < points.size(); ++i)
        fill.addEdge(points[i], points[(i + 1) % points.size()]);
    fill.paint(painter, color);
}

} // namespace

// The winding fill first, then the outline over it: thin or wide lines from each point to the
// next and from the last back to the first (the thin pen leaves out each line's end, which is
// the next line's start). Fewer than two points draw nothing.
void polygon(
    SpanPainter& painter, std::span<const Point64> points, const Paint& paint, WindingFillScratch& scratch)
{
    if (points.size() < 2)
        return;
    fillInside(painter, points, paint.brushColor, scratch);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point64 from = points[i];
        const Point64 to = points[(i + 1) % points.size()];
        if (paint.pen == PenKind::Thin)
            thinLine(painter, from, to, paint.penColor);
        else
            wideLine(painter, from, to, paint.penColor, scratch);
    }
}

} // namespace picture::raster
