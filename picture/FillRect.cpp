// SPDX-License-Identifier: MIT

#include "picture/FillRect.h"

#include <algorithm>
#include <cstdint>

namespace picture::raster {

namespace {

// The pixels of one side, the coordinate passed second left out: first..second-1, but
// second+1..first when the box is given inverted, as GDI fills it.
Run side(std::int32_t first, std::int32_t second)
{
    if (first <= second)
        return { first, std::int64_t { second } - 1 };
    return { std::int64_t { second } + 1, first };
}

} // namespace

template<class Painter> void fillRect(Painter& painter, const Rect& box, Color color)
{
    const Run columns = side(box.left, box.right);
    const Run rows = side(box.top, box.bottom);
    if (columns.isEmpty())
        return;
    painter.paintRows(rows, columns, color);
}

template void fillRect(SpanPainter&, const Rect&, Color);
template void fillRect(ListenedSpanPainter&, const Rect&, Color);

} // namespace picture::raster
