#include "app/picture/Rectangle.h"

#include <algorithm>

namespace picture::raster {

namespace {

// Paints the box `cover`: its top and bottom `ring` rows and its left and right `ring` columns
// in the pen, the rest in the brush.
void frame(SpanPainter& painter, const Box& cover, std::int64_t ring, const Paint& paint)
{
    const std::int64_t left = cover.left;
    const std::int64_t right = cover.right - 1;
    const std::int64_t first = std::max<std::int64_t>(cover.top, 0);
    const std::int64_t last = std::min(cover.bottom - 1, painter.height() - 1);
    // With the pen and brush alike (as for every box of the bus) each row is one span.
    const bool hollow = right - left + 1 > 2 * ring && paint.penColor != paint.brushColor;
    for (std::int64_t y = first; y <= last; ++y) {
        const bool edgeRow = y < cover.top + ring || y > cover.bottom - 1 - ring;
        if (edgeRow || !hollow) {
            painter.paint(y, left, right, paint.penColor);
            continue;
        }
        painter.paint(y, left, left + ring - 1, paint.penColor);
        painter.paint(y, left + ring, right - ring, paint.brushColor);
        painter.paint(y, right - ring + 1, right, paint.penColor);
    }
}

} // namespace

// Thin pen: the ring of [L..R-1]x[T..B-1], inside in the brush; an empty box and a 1x1 box
// draw nothing. Wide pen: a ring two pixels thick covering [L-1..R-1]x[T-1..B-1] (square corners),
// so a 1x1 box gives the 2x2 block at (L-1, T-1).
void rectangle(SpanPainter& painter, const Box& box, const Paint& paint)
{
    if (box.isEmpty())
        return;
    if (paint.pen == PenKind::Thin) {
        if (box.width() == 1 && box.height() == 1)
            return;
        frame(painter, box, 1, paint);
        return;
    }
    frame(painter, { box.left - 1, box.top - 1, box.right, box.bottom }, 2, paint);
}

} // namespace picture::raster
