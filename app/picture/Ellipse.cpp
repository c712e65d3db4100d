// SPDX-License-Identifier: MIT

#include "app/picture/Ellipse.h"

#include "app/picture/Rectangle.h"

#include <algorithm>
#include <optional>

namespace picture::raster {

namespace {

void extend(Run& run, std::int64_t first, std::int64_t last)
{
    if (run.isEmpty()) {
        run = { first, last };
        return;
    }
    run.first = std::min(run.first, first);
    run.last = std::max(run.last, last);
}

// The region of an ellipse: each row that got a pixel of the outline walk, filled from its
// leftmost to its rightmost pixel. Boxes 2 pixels wide or high or less are filled whole.
class Region {
public:
    Region(const Rect& box, std::optional<EllipseQuadrant> quadrant)
        : m_box(box)
        , m_quadrant(std::move(quadrant))
    {
    }

    const Rect& box() const { return m_box; }
    const EllipseQuadrant& quadrant() const { return *m_quadrant; }

    Run row(std::int64_t y) const
    {
        if (y < m_box.top || y >= m_box.bottom)
            return {};
        if (!m_quadrant)
            return { m_box.left, std::int64_t { m_box.right } - 1 };
        const std::int64_t a = m_quadrant->a();
        const std::int64_t v = std::abs(2 * (y - m_box.top) - m_quadrant->b());
        const std::int64_t k = (v - m_quadrant->firstV()) / 2;
        if (k >= m_quadrant->rowCount())
            return {};
        const std::int64_t high = m_quadrant->row(k).high;
        return { m_box.left + (a - high) / 2, m_box.left + (a + high) / 2 };
    }

private:
    Rect m_box;
    std::optional<EllipseQuadrant> m_quadrant;
};

// Thin pen: the outline is every region pixel with a left, right, upper or lower neighbour
// outside the region; the rest is inside.
void paintThin(SpanPainter& painter, const Region& region, const Paint& paint)
{
    const std::int64_t first = std::max<std::int64_t>(region.box().top, 0);
    const std::int64_t last = std::min(std::int64_t { region.box().bottom } - 1, painter.height() - 1);
    for (std::int64_t y = first; y <= last; ++y) {
        const Run row = region.row(y);
        if (row.isEmpty())
            continue;
        const Run above = region.row(y - 1);
        const Run below = region.row(y + 1);
        Run inside;
        if (!above.isEmpty() && !below.isEmpty())
            inside = { std::max({ row.first + 1, above.first, below.first }),
                std::min({ row.last - 1, above.last, below.last }) };
        if (inside.isEmpty() || paint.penColor == paint.brushColor) {
            painter.paint(y, row.first, row.last, paint.penColor);
            continue;
        }
        painter.paint(y, row.first, inside.first - 1, paint.penColor);
        painter.paint(y, inside.first, inside.last, paint.brushColor);
        painter.paint(y, inside.last + 1, row.last, paint.penColor);
    }
}

// Collects the wide outline of one quarter of the chain into the rows first..first+size-1.
class WideOutline {
public:
    WideOutline(const Region& region, std::int64_t firstRow, std::vector<EllipseScratch::Sides>& rows)
        : m_region(region)
        , m_firstRow(firstRow)
        , m_rows(rows)
    {
    }

    void addQuarter(int su, int sv);

private:
    void add(std::int64_t y, std::int64_t first, std::int64_t last, bool right);

    const Region& m_region;
    std::int64_t m_firstRow;
    std::vector<EllipseScratch::Sides>& m_rows;
};

void WideOutline::add(std::int64_t y, std::int64_t first, std::int64_t last, bool right)
{
    const std::int64_t i = y - m_firstRow;
    if (i < 0 || i >= static_cast<std::int64_t>(m_rows.size()))
        return;
    auto& sides = m_rows[static_cast<std::size_t>(i)];
    extend(right ? sides.right : sides.left, first, last);
}

// Every chain pixel (x, y) covers the 2x2 block x-1..x, y-1..y; a diagonal step also covers one
// pixel in its lower row: right of the lower pixel's block when the upper pixel lies to the
// right (lower.x+1), else left of it (lower.x-2).
void WideOutline::addQuarter(int su, int sv)
{
    const EllipseQuadrant& q = m_region.quadrant();
    const Rect& box = m_region.box();
    const std::int64_t base = box.top + (q.b() + sv * q.firstV()) / 2;
    const auto rowY = [&](std::int64_t k) { return base + sv * k; };
    const auto columnX = [&](std::int64_t u) { return box.left + (q.a() + su * u) / 2; };
    const bool right = su > 0;

    const std::int64_t lastRow = m_firstRow + static_cast<std::int64_t>(m_rows.size()) - 1;
    std::int64_t kFirst = sv > 0 ? m_firstRow - base : base - (lastRow + 1);
    std::int64_t kLast = sv > 0 ? lastRow + 1 - base : base - m_firstRow;
    kFirst = std::max<std::int64_t>(kFirst - 1, 0);
    kLast = std::min(kLast + 1, q.rowCount() - 1);
    for (std::int64_t k = kFirst; k <= kLast; ++k) {
        const EllipseQuadrant::Row row = q.row(k);
        const std::int64_t y = rowY(k);
        const std::int64_t x0 = std::min(columnX(row.low), columnX(row.high));
        const std::int64_t x1 = std::max(columnX(row.low), columnX(row.high));
        add(y - 1, x0 - 1, x1, right);
        add(y, x0 - 1, x1, right);
        if (k + 1 >= q.rowCount() || q.row(k + 1).high != row.low - 2)
            continue;
        const std::int64_t px = columnX(row.low);
        const std::int64_t qx = columnX(row.low - 2);
        const std::int64_t qy = rowY(k + 1);
        const bool stepDown = qy > y;
        const std::int64_t lowerX = stepDown ? qx : px;
        const std::int64_t upperX = stepDown ? px : qx;
        const std::int64_t extra = upperX > lowerX ? lowerX + 1 : lowerX - 2;
        add(std::max(y, qy), extra, extra, right);
    }
}

// Wide pen: the outline is the union of width-2 lines along the thin outline's chain of pixels
// (see WideOutline); the inside is the thin region less that outline.
void paintWide(SpanPainter& painter, const Region& region, const Paint& paint, EllipseScratch& scratch)
{
    const std::int64_t first = std::max<std::int64_t>(std::int64_t { region.box().top } - 1, 0);
    const std::int64_t last = std::min(std::int64_t { region.box().bottom } - 1, painter.height() - 1);
    if (first > last)
        return;
    scratch.outline.assign(static_cast<std::size_t>(last - first + 1), {});
    WideOutline outline(region, first, scratch.outline);
    for (const int su : { 1, -1 })
        for (const int sv : { 1, -1 })
            outline.addQuarter(su, sv);

    for (std::int64_t y = first; y <= last; ++y) {
        const auto& [left, right] = scratch.outline[static_cast<std::size_t>(y - first)];
        if (left.isEmpty() || right.isEmpty() || left.last + 1 >= right.first) {
            Run all = left;
            if (!right.isEmpty())
                extend(all, right.first, right.last);
            if (!all.isEmpty())
                painter.paint(y, all.first, all.last, paint.penColor);
            continue;
        }
        const Run row = region.row(y);
        painter.paint(y, left.first, left.last, paint.penColor);
        painter.paint(
            y, std::max(left.last + 1, row.first), std::min(right.first - 1, row.last), paint.brushColor);
        painter.paint(y, right.first, right.last, paint.penColor);
    }
}

} // namespace

// Boxes 0 wide or high draw nothing, and so does a 1x1 box with the thin pen. Boxes 2 pixels
// wide or high or less are all outline: the whole box (thin pen), or Rectangle (wide pen).
void ellipse(SpanPainter& painter, const Rect& corners, const Paint& paint, EllipseScratch& scratch)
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
    const Region region(box, small ? std::nullopt : std::optional(EllipseQuadrant(w, h, scratch.quadrant)));
    if (paint.pen == PenKind::Thin)
        paintThin(painter, region, paint);
    else
        paintWide(painter, region, paint, scratch);
}

} // namespace picture::raster
