#include "Canvas.h"

#include "FillRect.h"

#include <stdexcept>

namespace picture {

Canvas::Canvas(Bitmap& bitmap)
    : m_bitmap(bitmap)
{
}

void Canvas::fillRect(const Rect& box)
{
    changed(raster::fillRect(m_bitmap, box, m_brushColor));
}

// The shapes below are drawn by the rasterizer, which is being written.
void Canvas::rectangle(int, int, int, int)
{
    throw std::logic_error("rectangle: not drawn yet");
}
void Canvas::ellipse(int, int, int, int)
{
    throw std::logic_error("ellipse: not drawn yet");
}
void Canvas::moveTo(int x, int y)
{
    m_penPos = { x, y };
}
void Canvas::lineTo(int, int)
{
    throw std::logic_error("lineTo: not drawn yet");
}
void Canvas::polygon(std::span<const Point>)
{
    throw std::logic_error("polygon: not drawn yet");
}

void Canvas::changed(const Rect& box)
{
    if (!box.isEmpty() && m_onChange)
        m_onChange(box);
}

} // namespace picture
