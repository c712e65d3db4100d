// SPDX-License-Identifier: MIT

#include "picture/WideLine.h"

#include "picture/Arithmetic.h"
#include "picture/ConvexRows.h"

#include <algorithm>
#include <array>

namespace picture::raster {

namespace {

// floor(c / len + 1/2) for len = sqrt(lengthSquared): the rounded component of a unit normal.
std::int64_t roundedComponent(std::int64_t c, Int128 lengthSquared)
{
    const Int128 fourCC = 4 * Int128 { c } * c;
    if (c > 0 && fourCC >= lengthSquared)
        return 1;
    if (c < 0 && fourCC > lengthSquared)
        return -1;
    return 0;
}

// The runs of one row, painted as their union: those that overlap or touch become one span.
class RowUnion {
public:
    void add(Run run)
    {
        std::size_t at = m_count++;
        for (; at > 0 && m_runs[at - 1].first > run.first; --at)
            m_runs[at] = m_runs[at - 1];
        m_runs[at] = run;
    }
    template<class Painter> void paint(Painter& painter, std::int64_t y, Color color)
    {
        for (std::size_t i = 0; i < m_count;) {
            Run run = m_runs[i++];
            while (i < m_count && m_runs[i].first <= run.last + 1)
                run.last = std::max(run.last, m_runs[i++].last);
            painter.paint(y, run.first, run.last, color);
        }
        m_count = 0;
    }

private:
    std::array<Run, 3> m_runs {}; // the body and the two ends
    std::size_t m_count = 0;
};

// With P0 the end with the smaller x (then y) and d = P1 - P0: the 2x2 blocks x-1..x, y-1..y at
// both ends, united with the parallelogram P0+A, P1+A, P1+C, P0+C filled by the winding rule,
// where A is the unit normal (-dy, dx)/|d| (for dy >= 0, C = (1,-1)) or (dy, -dx)/|d| (for dy < 0,
// C = (1,1)) with each component rounded to nearest, halves up. For lines neither level nor
// upright, which wideLine paints at once.
template<class Painter> void paintWideLine(Painter& painter, Point64 from, Point64 to, Color color)
{
    const bool inOrder = from.x < to.x || (from.x == to.x && from.y <= to.y);
    const Point64 p0 = inOrder ? from : to;
    const Point64 p1 = inOrder ? to : from;
    const std::int64_t dx = p1.x - p0.x;
    const std::int64_t dy = p1.y - p0.y;

    const Int128 lengthSquared = Int128 { dx } * dx + Int128 { dy } * dy;
    const Point64 a = dy >= 0
        ? Point64 { roundedComponent(-dy, lengthSquared), roundedComponent(dx, lengthSquared) }
        : Point64 { roundedComponent(dy, lengthSquared), roundedComponent(-dx, lengthSquared) };
    const Point64 c { 1, dy >= 0 ? -1 : 1 };
    const std::array<Point64, 4> corners { Point64 { p0.x + a.x, p0.y + a.y },
        Point64 { p1.x + a.x, p1.y + a.y }, Point64 { p1.x + c.x, p1.y + c.y },
        Point64 { p0.x + c.x, p0.y + c.y } };
    ConvexRows body(corners);

    // The rows of the ends' blocks unite them with the body; the rows between have the body alone.
    const std::int64_t upperEnd = std::min(p0.y, p1.y);
    const std::int64_t lowerEnd = std::max(p0.y, p1.y);
    const std::int64_t first = std::max<std::int64_t>(upperEnd - 1, 0);
    const std::int64_t last = std::min(lowerEnd, painter.height() - 1);
    RowUnion row;
    const auto paintWithEnds = [&](std::int64_t y) {
        if (y == p0.y - 1 || y == p0.y)
            row.add({ p0.x - 1, p0.x });
        if (y == p1.y - 1 || y == p1.y)
            row.add({ p1.x - 1, p1.x });
        if (y >= body.top() && y < body.bottom()) {
            const Run inside = body.row(y);
            if (!inside.isEmpty())
                row.add(inside);
        }
        row.paint(painter, y, color);
    };
    const std::int64_t betweenFirst = std::max(first, upperEnd + 1);
    const std::int64_t betweenLast = std::min(last, lowerEnd - 2);
    std::int64_t y = first;
    for (; y < betweenFirst && y <= last; ++y)
        paintWithEnds(y);
    // Between the ends' rows the body lies between its long sides, P0+A to P1+A and P0+C to
    // P1+C, which the caps at the ends do not reach; the body's rows start again after them.
    if (y <= betweenLast) {
        const bool down = dy > 0;
        EdgeCrossing sideA(down ? corners[0] : corners[1], down ? corners[1] : corners[0]);
        EdgeCrossing sideC(down ? corners[3] : corners[2], down ? corners[2] : corners[3]);
        sideA.start(y);
        sideC.start(y);
        for (; y <= betweenLast; ++y, sideA.step(), sideC.step())
            painter.paint(y, std::min(sideA.x(), sideC.x()), std::max(sideA.x(), sideC.x()) - 1, color);
        body = ConvexRows(corners);
    }
    for (; y <= last; ++y)
        paintWithEnds(y);
}

} // namespace

// Its pixels have the box of its ends' blocks (each reaches one pixel left of and above its end):
// the body's runs stay within the blocks' columns and rows.
template<class Painter> void wideLine(Painter& painter, Point64 from, Point64 to, Color color)
{
    const Run rows { std::min(from.y, to.y) - 1, std::max(from.y, to.y) };
    const Run columns { std::min(from.x, to.x) - 1, std::max(from.x, to.x) };
    // Level and upright lines (the wheels' spokes) are that box, the normal being (0, 1) or
    // (-1, 0): paint it at once.
    if (from.x == to.x || from.y == to.y) {
        painter.paintRows(rows, columns, color);
        return;
    }
    painter.paintWithin(rows, columns, [&](auto& rowPainter) { paintWideLine(rowPainter, from, to, color); });
}

template void wideLine(SpanPainter&, Point64, Point64, Color);
template void wideLine(ListenedSpanPainter&, Point64, Point64, Color);

} // namespace picture::raster
