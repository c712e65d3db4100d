// SPDX-License-Identifier: MIT

#include "picture/Line.h"

#include "picture/Arithmetic.h"

#include <algorithm>
#include <cstdlib>

namespace picture::raster {

namespace {

// The part i = first..last of 0..n-1 for which start + i*step lies in 0..size-1 (step is ±1).
bool visibleSteps(
    std::int64_t start, int step, std::int64_t size, std::int64_t n, std::int64_t& first, std::int64_t& last)
{
    first = step > 0 ? -start : start - (size - 1);
    last = step > 0 ? size - 1 - start : start;
    first = std::max<std::int64_t>(first, 0);
    last = std::min(last, n - 1);
    return first <= last;
}

// The minor coordinate's offset at step i, m(i) = ceil((2·i·d - n) / 2n): i·d/n rounded to the
// nearest integer, exact halves downwards. Stepped exactly with a remainder.
class MinorStepper {
public:
    MinorStepper(std::int64_t i, std::int64_t d, std::int64_t n)
        : m_twoD(2 * d)
        , m_twoN(2 * n)
    {
        const Int128 t = 2 * Int128 { i } * d - n;
        const Int128 q = ceilDiv(t, m_twoN);
        m_offset = static_cast<std::int64_t>(q);
        m_remainder = static_cast<std::int64_t>(t - q * m_twoN); // in (-2n, 0]
    }
    std::int64_t offset() const { return m_offset; }
    void next()
    {
        m_remainder += m_twoD;
        if (m_remainder > 0) {
            ++m_offset;
            m_remainder -= m_twoN;
        } else if (m_remainder <= -m_twoN) {
            --m_offset;
            m_remainder += m_twoN;
        }
    }

private:
    std::int64_t m_twoD;
    std::int64_t m_twoN;
    std::int64_t m_offset = 0;
    std::int64_t m_remainder = 0;
};

// A line from `from` as thinLine steps it: n pixels, one along the major coordinate each, whose
// minor coordinate moves by d/n a step; step is +1 or -1.
struct LineSteps {
    std::int64_t n = 0;
    bool alongX = true;
    int step = 1;
    std::int64_t d = 0;
};

LineSteps lineSteps(Point64 from, Point64 to)
{
    const std::int64_t dx = to.x - from.x;
    const std::int64_t dy = to.y - from.y;
    const bool alongX = std::abs(dx) >= std::abs(dy);
    return { std::max(std::abs(dx), std::abs(dy)), alongX, (alongX ? dx : dy) > 0 ? 1 : -1,
        alongX ? dy : dx };
}

// The pixels i = first..last of the line: along x one span a row, else one pixel.
template<class Painter>
void paintSteps(
    Painter& painter, Point64 from, const LineSteps& line, Color color, std::int64_t first, std::int64_t last)
{
    const auto [n, alongX, step, d] = line;
    MinorStepper minor(first, d, n);
    if (!alongX) {
        for (std::int64_t i = first; i <= last; ++i, minor.next()) {
            const std::int64_t x = from.x + minor.offset();
            painter.paint(from.y + step * i, x, x, color);
        }
        return;
    }
    std::int64_t runStart = from.x + step * first;
    std::int64_t y = from.y + minor.offset();
    for (std::int64_t i = first; i <= last; ++i, minor.next()) {
        const std::int64_t rowY = from.y + minor.offset();
        if (rowY != y) {
            const std::int64_t runEnd = from.x + step * (i - 1);
            painter.paint(y, std::min(runStart, runEnd), std::max(runStart, runEnd), color);
            runStart = from.x + step * i;
            y = rowY;
        }
    }
    const std::int64_t runEnd = from.x + step * last;
    painter.paint(y, std::min(runStart, runEnd), std::max(runStart, runEnd), color);
}

} // namespace

// n = max(|dx|, |dy|) pixels i = 0..n-1: the major coordinate moves by one per pixel, the minor
// one is start + i·d/n rounded to nearest with exact halves towards minus infinity. A zero-length
// line draws nothing. Only the steps whose major coordinate lies inside the bitmap are walked;
// a line wholly inside is painted unclipped, its box being that of its first and last pixel
// (both coordinates move monotonically).
template<class Painter> void thinLine(Painter& painter, Point64 from, Point64 to, Color color)
{
    const LineSteps line = lineSteps(from, to);
    const auto [n, alongX, step, d] = line;
    if (n == 0)
        return;
    const std::int64_t lastMinor = MinorStepper(n - 1, d, n).offset();
    const Point64 end = alongX ? Point64 { from.x + step * (n - 1), from.y + lastMinor }
                               : Point64 { from.x + lastMinor, from.y + step * (n - 1) };
    const Run rows { std::min(from.y, end.y), std::max(from.y, end.y) };
    const Run columns { std::min(from.x, end.x), std::max(from.x, end.x) };
    std::int64_t first = 0;
    std::int64_t last = 0;
    if (alongX ? !visibleSteps(from.x, step, painter.width(), n, first, last)
               : !visibleSteps(from.y, step, painter.height(), n, first, last))
        return;
    painter.paintWithin(
        rows, columns, [&](auto& stepPainter) { paintSteps(stepPainter, from, line, color, first, last); });
}

template void thinLine(SpanPainter&, Point64, Point64, Color);
template void thinLine(ListenedSpanPainter&, Point64, Point64, Color);

} // namespace picture::raster
