// SPDX-License-Identifier: MIT

#include "picture/Ellipse.h"

#include "picture/Rectangle.h"

#include <algorithm>

namespace picture::raster {

namespace {

// The quadrant placed in its box. Quadrant row k lies on the bitmap rows lowerRow() + k and
// upperRow() - k; offset u lies on column rightColumn(u) of the right half, and column x of
// the right half mirrors to mirror() - x in the left half.
class PlacedQuadrant {
public:
    PlacedQuadrant(const Rect& box, const EllipseQuadrant& quadrant)
        : m_quadrant(quadrant)
        , m_box(box)
        , m_mirror(2 * std::int64_t { box.left } + quadrant.a())
        , m_lowerRow(box.top + (quadrant.b() + quadrant.firstV()) / 2)
        , m_upperRow(box.top + (quadrant.b() - quadrant.firstV()) / 2)
    {
    }

    const Rect& box() const { return m_box; }
    std::int64_t rowCount() const { return m_quadrant.rowCount(); }
    QuadrantRow row(std::int64_t k) const { return m_quadrant.row(k); }
    std::int64_t lowerRow() const { return m_lowerRow; }
    std::int64_t upperRow() const { return m_upperRow; }
    // u has the parity of A, so the halving is exact.
    std::int64_t rightColumn(std::int64_t u) const { return m_box.left + ((m_quadrant.a() + u) >> 1); }
    std::int64_t mirror() const { return m_mirror; }

private:
    const EllipseQuadrant& m_quadrant;
    Rect m_box;
    std::int64_t m_mirror;
    std::int64_t m_lowerRow;
    std::int64_t m_upperRow;
};

// Thin pen: the outline is every region pixel with a left, right, upper or lower neighbour
// outside the region; the rest is inside. Rows shrink away from the middle, so the inside of a
// row is the row less its ends, within the next row outwards (none beyond the last row).
template<class Painter> void paintThin(Painter& painter, const PlacedQuadrant& q, const Paint& paint)
{
    const std::int64_t lastRow = q.rowCount() - 1;
    const std::int64_t first = std::max<std::int64_t>(q.upperRow() - lastRow, 0);
    const std::int64_t last = std::min(q.lowerRow() + lastRow, painter.height() - 1);
    // With the pen and brush alike (the faces) every row is one span.
    const bool oneColour = paint.penColor == paint.brushColor;
    for (std::int64_t y = first; y <= last; ++y) {
        const std::int64_t k = y <= q.upperRow() ? q.upperRow() - y : y - q.lowerRow();
        const std::int64_t high = q.row(k).high;
        const std::int64_t right = q.rightColumn(high);
        const std::int64_t inside = k < lastRow && !oneColour ? std::min(high - 2, q.row(k + 1).high) : -1;
        if (inside < 0) {
            painter.paint(y, q.mirror() - right, right, paint.penColor);
            continue;
        }
        const std::int64_t insideRight = q.rightColumn(inside);
        painter.paintFramed(y, { q.mirror() - right, right }, { q.mirror() - insideRight, insideRight },
            paint.penColor, paint.brushColor);
    }
}

// The wide outline is the union of width-2 lines along the thin outline's chain of pixels:
// every chain pixel (x, y) covers the 2x2 block x-1..x, y-1..y, and a diagonal step also covers
// one pixel in its lower row, right of the lower pixel's block when the upper pixel lies to its
// right, else left of it. A row of the right half so gets the blocks of the chain rows on it and
// on the row below, and the pixel of a diagonal step: as a chain row is entered from the one
// before either straight up or diagonally, each end of the run is a column of a neighbouring
// chain row. The left half is the mirror image, one pixel further left.
class WideOutline {
public:
    explicit WideOutline(const PlacedQuadrant& q)
        : m_q(q)
    {
    }

    // The right half's run on the row where the lower quarter's chain row k lies, or the row
    // above the lower quarter's first (k = -1).
    Run lower(std::int64_t k) const
    {
        return { m_q.rightColumn(m_q.row(k + 1).low) - 1, m_q.rightColumn(m_q.row(k - 1).low) };
    }
    // The same for the upper quarter, up to the row above its last chain row (k = rowCount()).
    Run upper(std::int64_t k) const
    {
        return { m_q.rightColumn(m_q.row(k + 1).high) - 1, m_q.rightColumn(m_q.row(k - 1).high) };
    }
    // A middle row, which both quarters reach.
    Run both(std::int64_t y) const
    {
        const Run a = lower(y - m_q.lowerRow());
        const Run b = upper(m_q.upperRow() - y);
        return { std::min(a.first, b.first), std::max(a.last, b.last) };
    }

private:
    const PlacedQuadrant& m_q;
};

// Wide pen: the wide outline, and inside it the thin region less that outline. Where the outline's
// two sides are apart, the region fills the gap between them. The rows only the upper quarter
// reaches, the one or two both reach, and those only the lower quarter reaches come in turn.
template<class Painter> void paintWide(Painter& painter, const PlacedQuadrant& q, const Paint& paint)
{
    const std::int64_t first = std::max<std::int64_t>(std::int64_t { q.box().top } - 1, 0);
    const std::int64_t last = std::min(std::int64_t { q.box().bottom } - 1, painter.height() - 1);
    const auto paintRow = [&](std::int64_t y, Run right) {
        const Run left { q.mirror() - right.last - 1, q.mirror() - right.first - 1 };
        if (left.last + 1 >= right.first)
            painter.paint(
                y, std::min(left.first, right.first), std::max(left.last, right.last), paint.penColor);
        else
            painter.paintFramed(y, { left.first, right.last }, { left.last + 1, right.first - 1 },
                paint.penColor, paint.brushColor);
    };
    const WideOutline outline(q);
    const std::int64_t lastRow = q.rowCount() - 1;
    const std::int64_t upperEnd = std::min(last, q.lowerRow() - 2);
    for (std::int64_t y = std::max(first, q.upperRow() - lastRow - 1); y <= upperEnd; ++y)
        paintRow(y, outline.upper(q.upperRow() - y));
    const std::int64_t middleEnd = std::min(last, q.upperRow());
    for (std::int64_t y = std::max(first, q.lowerRow() - 1); y <= middleEnd; ++y)
        paintRow(y, outline.both(y));
    const std::int64_t lowerEnd = std::min(last, q.lowerRow() + lastRow);
    for (std::int64_t y = std::max(first, q.upperRow() + 1); y <= lowerEnd; ++y)
        paintRow(y, outline.lower(y - q.lowerRow()));
}

// The quadrant rows that painting the bitmap rows first..last reads: those of the rows inside
// the box and of their neighbours.
EllipseQuadrant::Rows rowsRead(const Rect& box, std::int64_t first, std::int64_t last)
{
    const std::int64_t b = box.height() - 1;
    const auto quadrantRow = [&](std::int64_t y) {
        const std::int64_t v
            = 2 * (std::clamp<std::int64_t>(y, box.top, std::int64_t { box.bottom } - 1) - box.top) - b;
        return ((v < 0 ? -v : v) - (b & 1)) >> 1;
    };
    const std::int64_t nearest = quadrantRow(std::clamp(box.top + b / 2, first, last));
    return { std::max<std::int64_t>(nearest - 1, 0), std::max(quadrantRow(first), quadrantRow(last)) + 1 };
}

// The box of the pixels paintThin or paintWide paints: the widest rows are the middle ones,
// from the box's left column (one further left with the wide pen) to its right one, and the
// rows run from the quadrant's last row above the middle to its last row below (and the row
// above those with the wide pen).
struct PaintedBox {
    Run rows;
    Run columns;
};
PaintedBox paintedBox(const PlacedQuadrant& q, PenKind pen)
{
    const std::int64_t wide = pen == PenKind::Wide ? 1 : 0;
    const std::int64_t lastRow = q.rowCount() - 1;
    return { { q.upperRow() - lastRow - wide, q.lowerRow() + lastRow },
        { std::int64_t { q.box().left } - wide, std::int64_t { q.box().right } - 1 } };
}

// Boxes 2 pixels wide or high or less with the thin pen: the whole box in the pen.
template<class Painter> void paintSmall(Painter& painter, const Rect& box, Color color)
{
    const std::int64_t first = std::max<std::int64_t>(box.top, 0);
    const std::int64_t last = std::min(std::int64_t { box.bottom } - 1, painter.height() - 1);
    for (std::int64_t y = first; y <= last; ++y)
        painter.paint(y, box.left, std::int64_t { box.right } - 1, color);
}

} // namespace

// Boxes 0 wide or high draw nothing, and so does a 1x1 box with the thin pen. Boxes 2 pixels
// wide or high or less are all outline: the whole box (thin pen), or Rectangle (wide pen).
template<class Painter>
void ellipse(Painter& painter, const Rect& corners, const Paint& paint, EllipseScratch& scratch)
{
    const Rect box = corners.normalised();
    const std::int64_t w = box.width();
    const std::int64_t h = box.height();
    if (w == 0 || h == 0)
        return;
    const bool small = w <= 2 || h <= 2;
    if (paint.pen == PenKind::Wide && small) {
        rectangle(painter, box, paint);
        return;
    }
    if (paint.pen == PenKind::Thin && w == 1 && h == 1)
        return;
    // Nothing to walk when even the wide outline (one pixel left of and above the box) is outside.
    if (box.right < 1 || box.left > painter.width() || box.bottom < 1 || box.top > painter.height())
        return;
    if (small) {
        paintSmall(painter, box, paint.penColor);
        return;
    }
    const std::int64_t firstRow
        = std::max<std::int64_t>(std::int64_t { box.top } - (paint.pen == PenKind::Wide ? 1 : 0), 0);
    const std::int64_t lastRow = std::min(std::int64_t { box.bottom } - 1, painter.height() - 1);
    const EllipseQuadrant quadrant(w, h, scratch.quadrant, rowsRead(box, firstRow, lastRow));
    const PlacedQuadrant placed(box, quadrant);
    const PaintedBox painted = paintedBox(placed, paint.pen);
    painter.paintWithin(painted.rows, painted.columns, [&](auto& rowPainter) {
        if (paint.pen == PenKind::Thin)
            paintThin(rowPainter, placed, paint);
        else
            paintWide(rowPainter, placed, paint);
    });
}

template void ellipse(SpanPainter&, const Rect&, const Paint&, EllipseScratch&);
template void ellipse(ListenedSpanPainter&, const Rect&, const Paint&, EllipseScratch&);

} // namespace picture::raster
