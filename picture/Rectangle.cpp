// SPDX-License-Identifier: MIT

#include "picture/Rectangle.h"

#include <algorithm>

namespace picture::raster {

namespace {

// Paints the pixels first..last (both corners included): the top and bottom `ring` rows and the
// left and right `ring` columns in the pen, the rest in the brush.
template<class Painter>
void frame(Painter& painter, Point64 first, Point64 last, std::int64_t ring, const Paint& paint)
{
    const Run columns { first.x, last.x };
    // With the pen and brush alike (as for every box of the bus) the whole box is one colour.
    const bool hollow = last.x - first.x + 1 > 2 * ring && paint.penColor != paint.brushColor;
    if (!hollow) {
        painter.paintRows({ first.y, last.y }, columns, paint.penColor);
        return;
    }
    painter.paintRows({ first.y, std::min(first.y + ring - 1, last.y) }, columns, paint.penColor);
    const std::int64_t top = std::max<std::int64_t>(first.y + ring, 0);
    const std::int64_t bottom = std::min(last.y - ring, painter.height() - 1);
    for (std::int64_t y = top; y <= bottom; ++y)
        painter.paintFramed(y, columns, { first.x + ring, last.x - ring }, paint.penColor, paint.brushColor);
    painter.paintRows({ std::max(last.y - ring + 1, first.y + ring), last.y }, columns, paint.penColor);
}

} // namespace

// Thin pen: the ring of [L..R-1]x[T..B-1], inside in the brush; an empty box and a 1x1 box
// draw nothing. Wide pen: a ring two pixels thick covering [L-1..R-1]x[T-1..B-1] (square corners),
// so a 1x1 box gives the 2x2 block at (L-1, T-1).
template<class Painter> void rectangle(Painter& painter, const Rect& corners, const Paint& paint)
{
    const Rect box = corners.normalised();
    if (box.isEmpty())
        return;
    const Point64 last { std::int64_t { box.right } - 1, std::int64_t { box.bottom } - 1 };
    if (paint.pen == PenKind::Thin) {
        if (box.width() == 1 && box.height() == 1)
            return;
        frame(painter, { box.left, box.top }, last, 1, paint);
        return;
    }
    frame(painter, { std::int64_t { box.left } - 1, std::int64_t { box.top } - 1 }, last, 2, paint);
}

template void rectangle(SpanPainter&, const Rect&, const Paint&);
template void rectangle(ListenedSpanPainter&, const Rect&, const Paint&);

} // namespace picture::raster
