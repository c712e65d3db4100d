// SPDX-License-Identifier: MIT

#pragma once

#include "picture/Bitmap.h"
#include "picture/Color.h"
#include "picture/Geometry.h"
#include "picture/Span.h"

#include <functional>
#include <memory>
#include <span>

namespace picture {

namespace raster {
struct Scratch;
}

// The drawing state of one bitmap (pen, brush, pen position) and the operations that draw
// with it, each with the pixel rules of the Windows GDI function of the same purpose.
// Coordinates are taken as they come; everything is clipped to the bitmap.
class Canvas {
public:
    explicit Canvas(Bitmap& bitmap);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    Color penColor() const { return m_penColor; }
    int penWidth() const { return m_penWidth; }
    Color brushColor() const { return m_brushColor; }
    Point penPos() const { return m_penPos; }

    void setPenColor(Color color) { m_penColor = color; }
    // Widths of 1 or less draw with the one-pixel pen, 2 or more with the two-pixel round pen.
    void setPenWidth(int width) { m_penWidth = width; }
    void setBrushColor(Color color) { m_brushColor = color; }

    void fillRect(const Rect& box);
    void rectangle(int x1, int y1, int x2, int y2);
    void ellipse(int x1, int y1, int x2, int y2);
    void moveTo(int x, int y);
    void lineTo(int x, int y);
    void polygon(std::span<const Point> points);

    // Told, after each drawing operation that may have changed pixels, a box inside the
    // bitmap that holds every pixel it changed.
    using ChangeHandler = std::function<void(const Rect&)>;
    void setChangeHandler(ChangeHandler handler) { m_onChange = std::move(handler); }

    // Told every span each drawing operation paints, in the order painted, overdraw included:
    // for measuring what drawing costs beside merely writing its pixels. The program sets none.
    void setSpanListener(SpanListener listener) { m_spanListener = std::move(listener); }

    const Bitmap& bitmap() const { return m_bitmap; }

private:
    template<class Shape> void draw(const Shape& shape);
    void changed(const Rect& box);

    Bitmap& m_bitmap;
    Color m_penColor = 0x000000;
    int m_penWidth = 1;
    Color m_brushColor = 0xFFFFFF;
    Point m_penPos;
    ChangeHandler m_onChange;
    SpanListener m_spanListener;
    std::unique_ptr<raster::Scratch> m_scratch;
};

} // namespace picture
