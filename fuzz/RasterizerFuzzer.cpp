// SPDX-License-Identifier: MIT

// Draws random shapes with any signed 32-bit coordinates and both pens on a small bitmap.
// Beyond what the sanitizers see (no crash, no undefined behaviour, no write outside the
// bitmap's memory), every pixel a shape changes must lie in a box the canvas reported for
// it, and every reported box must lie inside the bitmap. Ellipses of any size up to the whole
// 32-bit range also come placed so that their outline crosses the bitmap; for every ellipse
// box small enough to walk, the rows that huge boxes find one at a time must be the walk's.
// A triangle's rows, filled as a convex polygon, must be the winding rule's. On bitmaps of an
// even width the canvas tells a listener its spans, which must lie in the reported boxes and
// paint, over the picture before, the picture after.
#include "picture/Canvas.h"
#include "picture/ConvexRows.h"
#include "picture/EllipseQuadrant.h"
#include "picture/QuadrantRows.h"
#include "picture/WindingFill.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Reads the fuzzer's bytes as drawing commands; past the end every byte reads as zero.
class Commands {
public:
    Commands(const std::uint8_t* data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    bool atEnd() const { return m_at >= m_size; }
    std::uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }
    // The next byte read as two's complement, -128 to 127.
    int signedByte() { return (byte() ^ 0x80) - 0x80; }

    std::uint32_t word()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = value << 8 | byte();
        return value;
    }

    // Mostly near the bitmap, where the clipping edges are; else the extremes, else anything.
    std::int32_t coordinate()
    {
        static constexpr std::array<std::int32_t, 10> extremes { INT_MIN, INT_MIN + 1, -65536, -2, -1, 65535,
            65536, 1 << 30, INT_MAX - 1, INT_MAX };
        const std::uint8_t kind = byte();
        if (kind < 128)
            return static_cast<std::int8_t>(byte());
        if (kind < 192)
            return extremes[byte() % extremes.size()];
        return static_cast<std::int32_t>(word());
    }

    // Braces read the four in order, as arguments of a call would not be.
    picture::Rect box() { return { coordinate(), coordinate(), coordinate(), coordinate() }; }

    // A side of an ellipse box: a few pixels, up to what is still walked, or up to 2^32 - 1.
    std::int64_t side()
    {
        const std::uint8_t kind = byte();
        if (kind < 96)
            return 3 + byte();
        const std::uint32_t w = word();
        return kind < 160 ? 3 + w % 16382 : 3 + w % 0xFFFFFFFCU;
    }

    picture::Color color() { return word() & 0xFFFFFF; }

    // One or two mostly; now and then any width, which must act as one of the two pens.
    int penWidth()
    {
        const std::uint8_t kind = byte();
        return kind < 240 ? 1 + kind % 2 : static_cast<std::int32_t>(word());
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

constexpr int largestSide = 40;
constexpr int mostShapes = 64;
constexpr std::size_t mostCorners = 32;

[[noreturn]] void fail(const char* what, std::int64_t x, std::int64_t y)
{
    std::fprintf(stderr, "rasterizer: %s at (%lld, %lld)\n", what, static_cast<long long>(x),
        static_cast<long long>(y));
    std::abort();
}

// A box w x h placed so that the outline's point at `turn` (0..255 for 0..90 degrees from the
// middle row) in the given quarter lands at (x, y), moved back inside the 32-bit range if need be.
picture::Rect boxThrough(std::int64_t w, std::int64_t h, int quarter, int turn, int x, int y)
{
    const double angle = turn / 255.0 * 1.5707963267948966;
    const double px = static_cast<double>(w) / 2 * (1 + ((quarter & 1) != 0 ? -1 : 1) * std::cos(angle));
    const double py = static_cast<double>(h) / 2 * (1 + ((quarter & 2) != 0 ? -1 : 1) * std::sin(angle));
    const std::int64_t left = std::clamp<std::int64_t>(x - std::llround(px), INT_MIN, INT_MAX - w);
    const std::int64_t top = std::clamp<std::int64_t>(y - std::llround(py), INT_MIN, INT_MAX - h);
    return { static_cast<std::int32_t>(left), static_cast<std::int32_t>(top),
        static_cast<std::int32_t>(left + w), static_cast<std::int32_t>(top + h) };
}

// Boxes up to the walk's limit are walked; the rows found on their own must be the same.
void checkQuadrantRows(const picture::Rect& box)
{
    const picture::Rect b = box.normalised();
    const std::int64_t w = b.width();
    const std::int64_t h = b.height();
    if (w < 3 || h < 3 || w > picture::raster::EllipseQuadrant::walkLimit
        || h > picture::raster::EllipseQuadrant::walkLimit)
        return;
    static std::vector<picture::raster::QuadrantRow> buffer;
    const picture::raster::EllipseQuadrant walked(w, h, buffer);
    const picture::raster::QuadrantRows direct(w - 1, h - 1);
    if (direct.rowCount() != walked.rowCount())
        fail("ellipse rows found on their own: row count differs, box", w, h);
    for (std::int64_t k = 0; k < walked.rowCount(); ++k) {
        const auto expected = walked.row(k);
        const auto actual = direct.row(k);
        if (actual.high != expected.high || actual.low != expected.low)
            fail("ellipse row found on its own differs from the walk, row and height", k, h);
    }
}

// The rows a triangle covers near the bitmap, as a convex polygon and by the winding rule.
void checkTriangle(const std::vector<picture::Point>& corners)
{
    using picture::raster::Run;
    std::array<picture::Point64, 3> points;
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i] = { corners[i].x, corners[i].y };
    std::array<picture::raster::WindingFill::Edge, 3> edges;
    std::array<picture::raster::WindingFill::Edge*, 3> crossing {};
    picture::raster::WindingFill winding(edges, crossing);
    for (std::size_t i = 0; i < points.size(); ++i)
        winding.addEdge(points[i], points[(i + 1) % points.size()]);
    picture::raster::ConvexRows convex(points);
    const std::int64_t first = std::max<std::int64_t>(winding.top(), -largestSide);
    const std::int64_t last = std::min(winding.bottom() - 1, std::int64_t { 2 } * largestSide);
    for (std::int64_t y = first; y <= last; ++y) {
        std::vector<Run> expected;
        winding.forEachRun(y, [&](std::int64_t a, std::int64_t b) { expected.push_back({ a, b }); });
        const Run actual = y >= convex.top() && y < convex.bottom() ? convex.row(y) : Run {};
        if (actual.isEmpty() != expected.empty()
            || (!expected.empty()
                && (expected.size() != 1 || expected[0].first != actual.first
                    || expected[0].last != actual.last)))
            fail("triangle row differs from the winding rule, row and first pixel", y, actual.first);
    }
}

bool inside(const picture::Rect& box, const picture::Rect& bounds)
{
    return box.left >= bounds.left && box.top >= bounds.top && box.right <= bounds.right
        && box.bottom <= bounds.bottom;
}

class Drawing {
public:
    Drawing(int width, int height, bool listen)
        : m_bitmap(width, height)
        , m_canvas(m_bitmap)
        , m_listening(listen)
    {
        m_canvas.setChangeHandler([this](const picture::Rect& box) {
            if (box.isEmpty() || !inside(box, m_bitmap.bounds()))
                fail("reported box outside the bitmap, corner", box.left, box.top);
            m_reported.push_back(box);
        });
        if (m_listening)
            m_canvas.setSpanListener([this](const picture::Span& span) { m_spans.push_back(span); });
    }

    void drawNext(Commands& commands)
    {
        const std::vector<picture::Color> before = pixels();
        m_reported.clear();
        m_spans.clear();
        draw(commands);
        checkChangesReported(before);
        checkSpans(before);
    }

private:
    void draw(Commands& commands)
    {
        const std::uint8_t command = commands.byte();
        if (command >= 240) {
            const std::int64_t w = commands.side();
            const std::int64_t h = commands.side();
            const int quarter = commands.byte();
            const int turn = commands.byte();
            const int x = commands.signedByte();
            const int y = commands.signedByte();
            const picture::Rect box = boxThrough(w, h, quarter, turn, x, y);
            outline(&picture::Canvas::ellipse, box);
            checkQuadrantRows(box);
            return;
        }
        switch (command % 8) {
        case 0:
            m_canvas.fillRect(commands.box());
            return;
        case 1:
            outline(&picture::Canvas::rectangle, commands.box());
            return;
        case 2: {
            const picture::Rect box = commands.box();
            outline(&picture::Canvas::ellipse, box);
            checkQuadrantRows(box);
            return;
        }
        case 3:
            moveOrLine(commands, false);
            return;
        case 4:
            moveOrLine(commands, true);
            return;
        case 5:
            polygon(commands);
            return;
        case 6:
            m_canvas.setPenColor(commands.color());
            m_canvas.setPenWidth(commands.penWidth());
            return;
        default:
            m_canvas.setBrushColor(commands.color());
            return;
        }
    }

    void outline(void (picture::Canvas::*shape)(int, int, int, int), const picture::Rect& box)
    {
        (m_canvas.*shape)(box.left, box.top, box.right, box.bottom);
    }

    void moveOrLine(Commands& commands, bool line)
    {
        const picture::Point to { commands.coordinate(), commands.coordinate() };
        if (line)
            m_canvas.lineTo(to.x, to.y);
        else
            m_canvas.moveTo(to.x, to.y);
        if (m_canvas.penPos() != to)
            fail("pen not left at the end point", to.x, to.y);
    }

    void polygon(Commands& commands)
    {
        std::vector<picture::Point> corners(1 + commands.byte() % mostCorners);
        for (auto& corner : corners)
            corner = { commands.coordinate(), commands.coordinate() };
        m_canvas.polygon(corners);
        if (corners.size() == 3)
            checkTriangle(corners);
    }

    std::vector<picture::Color> pixels() const
    {
        std::vector<picture::Color> all;
        all.reserve(static_cast<std::size_t>(m_bitmap.width()) * static_cast<std::size_t>(m_bitmap.height()));
        for (int y = 0; y < m_bitmap.height(); ++y)
            for (int x = 0; x < m_bitmap.width(); ++x)
                all.push_back(m_bitmap.pixel(x, y));
        return all;
    }

    void checkChangesReported(const std::vector<picture::Color>& before) const
    {
        std::size_t at = 0;
        for (int y = 0; y < m_bitmap.height(); ++y)
            for (int x = 0; x < m_bitmap.width(); ++x)
                if (m_bitmap.pixel(x, y) != before[at++] && !reported(x, y))
                    fail("pixel changed outside every reported box", x, y);
    }

    // The spans told, each in a reported box, painted in order over the picture before.
    void checkSpans(std::vector<picture::Color> picture) const
    {
        for (const picture::Span& span : m_spans) {
            if (span.count <= 0 || !reported(span.x, span.y) || !reported(span.x + span.count - 1, span.y))
                fail("span outside every reported box, start", span.x, span.y);
            const auto row = static_cast<std::size_t>(span.y) * static_cast<std::size_t>(m_bitmap.width());
            std::fill_n(picture.begin() + static_cast<std::ptrdiff_t>(row + static_cast<std::size_t>(span.x)),
                span.count, span.color);
        }
        if (m_listening && picture != pixels())
            fail("the spans told do not paint the picture, spans and width",
                static_cast<std::int64_t>(m_spans.size()), m_bitmap.width());
    }

    bool reported(int x, int y) const
    {
        for (const auto& box : m_reported)
            if (box.contains({ x, y }))
                return true;
        return false;
    }

    picture::Bitmap m_bitmap;
    picture::Canvas m_canvas;
    std::vector<picture::Rect> m_reported;
    bool m_listening;
    std::vector<picture::Span> m_spans;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Commands commands(data, size);
    const int width = 1 + commands.byte() % largestSide;
    const int height = 1 + commands.byte() % largestSide;
    Drawing drawing(width, height, width % 2 == 0);
    for (int shape = 0; shape < mostShapes && !commands.atEnd(); ++shape)
        drawing.drawNext(commands);
    return 0;
}
