// SPDX-License-Identifier: MIT

#include "app/picture/Canvas.h"

#include "app/picture/Ellipse.h"
#include "app/picture/FillRect.h"
#include "app/picture/Line.h"
#include "app/picture/Polygon.h"
#include "app/picture/Rectangle.h"
#include "app/picture/Scratch.h"
#include "app/picture/SpanPainter.h"
#include "app/picture/WideLine.h"

namespace picture {

namespace {

// Draws shapes into the bitmap with the current pen and brush. Each drawing call makes a fresh
// SpanPainter over the bitmap, lets a raster function paint through it, then passes the box the
// painter reports to changed(), which hands it to m_onChange. Ellipses and polygons work in
// buffers from m_scratch, which outlives the single call.
raster::Paint paintOf(int penWidth, Color penColor, Color brushColor)
{
    return { raster::penKind(penWidth), penColor, brushColor };
}

} // namespace

Canvas::Canvas(Bitmap& bitmap)
    : m_bitmap(bitmap)
    , m_scratch(std::make_unique<raster::Scratch>())
{
}

// Defaulted here, where Scratch is a complete type, as unique_ptr needs to delete it.
Canvas::~Canvas() = default;

void Canvas::fillRect(const Rect& box)
{
    raster::SpanPainter painter(m_bitmap);
    raster::fillRect(painter, box, m_brushColor);
    changed(painter.changed());
}

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    raster::SpanPainter painter(m_bitmap);
    raster::rectangle(painter, { x1, y1, x2, y2 }, paintOf(m_penWidth, m_penColor, m_brushColor));
    changed(painter.changed());
}

void Canvas::ellipse(int x1, int y1, int x2, int y2)
{
    raster::SpanPainter painter(m_bitmap);
    raster::ellipse(
        painter, { x1, y1, x2, y2 }, paintOf(m_penWidth, m_penColor, m_brushColor), m_scratch->ellipse);
    changed(painter.changed());
}

void Canvas::moveTo(int x, int y)
{
    m_penPos = { x, y };
}

void Canvas::lineTo(int x, int y)
{
    const Point64 from { m_penPos.x, m_penPos.y };
    const Point64 to { x, y };
    // Overwritten only after `from` has copied the old position; the pen moves even if no pixel is
    // painted, so the next lineTo continues from here.
    m_penPos = { x, y };
    raster::SpanPainter painter(m_bitmap);
    if (raster::penKind(m_penWidth) == raster::PenKind::Thin)
        raster::thinLine(painter, from, to, m_penColor);
    else
        raster::wideLine(painter, from, to, m_penColor);
    changed(painter.changed());
}

void Canvas::polygon(std::span<const Point> points)
{
    raster::SpanPainter painter(m_bitmap);
    raster::polygon(painter, points, paintOf(m_penWidth, m_penColor, m_brushColor), m_scratch->polygon);
    changed(painter.changed());
}

void Canvas::changed(const Rect& box)
{
    // An empty box means no pixels to report, and an unset m_onChange must not be called.
    if (!box.isEmpty() && m_onChange)
        m_onChange(box);
}

} // namespace picture
