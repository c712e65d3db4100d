// SPDX-License-Identifier: MIT

#include "picture/Canvas.h"

#include "picture/Ellipse.h"
#include "picture/FillRect.h"
#include "picture/Line.h"
#include "picture/Polygon.h"
#include "picture/Rectangle.h"
#include "picture/Scratch.h"
#include "picture/SpanPainter.h"
#include "picture/WideLine.h"

namespace picture {

namespace {

// Turns the canvas's pen, brush and pen position into calls of the raster functions. Each shape is
// wrapped in a generic lambda and passed to draw(), which picks the painter, runs the shape and
// then reports the painter's changed box. Ellipses and polygons also borrow buffers from the
// shared scratch.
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

// Defined here because unique_ptr needs the complete Scratch type to delete it, and the header
// only declares it.
Canvas::~Canvas() = default;

// Draws a shape with the painter that tells the span listener, when there is one.
template<class Shape> void Canvas::draw(const Shape& shape)
{
    if (m_spanListener) {
        raster::ListenedSpanPainter painter(m_bitmap, raster::TellSpans { &m_spanListener });
        shape(painter);
        changed(painter.changed());
        return;
    }
    raster::SpanPainter painter(m_bitmap);
    shape(painter);
    changed(painter.changed());
}

void Canvas::fillRect(const Rect& box)
{
    draw([&](auto& painter) { raster::fillRect(painter, box, m_brushColor); });
}

void Canvas::rectangle(int x1, int y1, int x2, int y2)
{
    draw([&](auto& painter) {
        raster::rectangle(painter, { x1, y1, x2, y2 }, paintOf(m_penWidth, m_penColor, m_brushColor));
    });
}

void Canvas::ellipse(int x1, int y1, int x2, int y2)
{
    draw([&](auto& painter) {
        raster::ellipse(
            painter, { x1, y1, x2, y2 }, paintOf(m_penWidth, m_penColor, m_brushColor), m_scratch->ellipse);
    });
}

void Canvas::moveTo(int x, int y)
{
    m_penPos = { x, y };
}

void Canvas::lineTo(int x, int y)
{
    // The start is copied before the pen moves; the other way round, every line would start at its
    // own end. The pen has also moved by the time the change handler runs, so a handler reading
    // penPos() gets the new end.
    const Point64 from { m_penPos.x, m_penPos.y };
    const Point64 to { x, y };
    m_penPos = { x, y };
    draw([&](auto& painter) {
        if (raster::penKind(m_penWidth) == raster::PenKind::Thin)
            raster::thinLine(painter, from, to, m_penColor);
        else
            raster::wideLine(painter, from, to, m_penColor);
    });
}

void Canvas::polygon(std::span<const Point> points)
{
    draw([&](auto& painter) {
        raster::polygon(painter, points, paintOf(m_penWidth, m_penColor, m_brushColor), m_scratch->polygon);
    });
}

void Canvas::changed(const Rect& box)
{
    // Calling an empty std::function would throw, so the handler is tested too.
    if (!box.isEmpty() && m_onChange)
        m_onChange(box);
}

} // namespace picture
