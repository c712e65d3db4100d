// SPDX-License-Identifier: MIT

#include "picture/Polygon.h"

#include "picture/ConvexRows.h"
#include "picture/Line.h"
#include "picture/WideLine.h"

#include <algorithm>
#include <array>

namespace picture::raster {

namespace {

Point64 corner(std::span<const Point> points, std::size_t i)
{
    const Point& p = points[i % points.size()];
    return { p.x, p.y };
}

// A triangle is convex: its rows need no sorting of crossings and no winding count.
template<class Painter> void fillTriangle(Painter& painter, std::span<const Point> points, Color color)
{
    const std::array<Point64, 3> corners { corner(points, 0), corner(points, 1), corner(points, 2) };
    ConvexRows rows(corners);
    const std::int64_t first = std::max<std::int64_t>(rows.top(), 0);
    const std::int64_t last = std::min(rows.bottom() - 1, painter.height() - 1);
    for (std::int64_t y = first; y <= last; ++y) {
        const Run run = rows.row(y);
        painter.paint(y, run.first, run.last, color);
    }
}

template<class Painter>
void fillInside(Painter& painter, std::span<const Point> points, Color color, PolygonScratch& scratch)
{
    if (points.size() == 3) {
        fillTriangle(painter, points, color);
        return;
    }
    if (scratch.edges.size() < points.size()) {
        scratch.edges.resize(points.size());
        scratch.crossing.resize(points.size());
    }
    WindingFill fill(scratch.edges, scratch.crossing);
    for (std::size_t i = 0; i < points.size(); ++i)
        fill.addEdge(corner(points, i), corner(points, i + 1));
    fill.paint(painter, color);
}

} // namespace

// The winding fill first, then the outline over it: thin or wide lines from each point to the
// next and from the last back to the first (the thin pen leaves out each line's end, which is
// the next line's start). Fewer than two points draw nothing.
template<class Painter>
void polygon(Painter& painter, std::span<const Point> points, const Paint& paint, PolygonScratch& scratch)
{
    if (points.size() < 2)
        return;
    fillInside(painter, points, paint.brushColor, scratch);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point64 from = corner(points, i);
        const Point64 to = corner(points, i + 1);
        if (paint.pen == PenKind::Thin)
            thinLine(painter, from, to, paint.penColor);
        else
            wideLine(painter, from, to, paint.penColor);
    }
}

template void polygon(SpanPainter&, std::span<const Point>, const Paint&, PolygonScratch&);
template void polygon(ListenedSpanPainter&, std::span<const Point>, const Paint&, PolygonScratch&);

} // namespace picture::raster
