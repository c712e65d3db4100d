#include "app/picture/FillRect.h"

#include <algorithm>
#include <cstdint>

namespace picture::raster {

namespace {

// The pixels between two coordinates, the one passed second left out: [a, b) when a <= b,
// but [b + 1, a + 1) when a > b, as GDI fills a box it is given inverted.
struct Interval {
    std::int64_t begin;
    std::int64_t end;
};

Interval between(std::int32_t first, std::int32_t second)
{
    if (first <= second)
        return { first, second };
    return { std::int64_t { second } + 1, std::int64_t { first } + 1 };
}

Interval clipped(Interval range, int size)
{
    return { std::clamp<std::int64_t>(range.begin, 0, size), std::clamp<std::int64_t>(range.end, 0, size) };
}

} // namespace

Rect fillRect(Bitmap& bitmap, const Rect& box, Color color)
{
    const Interval xs = clipped(between(box.left, box.right), bitmap.width());
    const Interval ys = clipped(between(box.top, box.bottom), bitmap.height());
    if (xs.begin >= xs.end || ys.begin >= ys.end)
        return {};
    const int x0 = static_cast<int>(xs.begin);
    const int x1 = static_cast<int>(xs.end);
    for (auto y = static_cast<int>(ys.begin); y < ys.end; ++y)
        bitmap.fillSpan(y, x0, x1, color);
    return { x0, static_cast<int>(ys.begin), x1, static_cast<int>(ys.end) };
}

} // namespace picture::raster
