// SPDX-License-Identifier: MIT

// Focused canvas tests where a rule is subtle: coordinates anywhere in the 32-bit range, the
// box reported after each operation, the spans told to a listener, pen widths other than 1 and 2,
// and the pen position.

#include "picture/Canvas.h"
#include "picture/Bitmap.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using picture::Bitmap;
using picture::Canvas;
using picture::Color;
using picture::Point;
using picture::Rect;

// From lo to hi is 2^32 - 1, more than an int holds, so a width or height worked out in 32 bits
// would overflow in the cases that use both.
constexpr int lo = std::numeric_limits<std::int32_t>::min();
constexpr int hi = std::numeric_limits<std::int32_t>::max();
// Red and yellow, as colours are 0x00BBGGRR. They differ from each other and from the black of a
// new bitmap, so a pixel's colour tells whether outline, filling or nothing reached it.
constexpr Color pen = 0x0000FF;
constexpr Color brush = 0x00FFFF;
constexpr int width = 64;
constexpr int height = 48;

// The outcome of one draw(): the picture, and the boxes told to the change handler in the order
// they came.
struct Drawn {
    Bitmap bitmap { width, height };
    std::vector<Rect> reported;
};

// Runs shape on a new black bitmap with the test colours and collects each reported box. The
// canvas and its handler, which refer to d, end with the call, so the result can be kept and
// compared freely.
Drawn draw(int penWidth, const std::function<void(Canvas&)>& shape)
{
    Drawn d;
    Canvas canvas(d.bitmap);
    canvas.setPenColor(pen);
    canvas.setBrushColor(brush);
    canvas.setPenWidth(penWidth);
    canvas.setChangeHandler([&](const Rect& box) { d.reported.push_back(box); });
    shape(canvas);
    return d;
}

// The box around every pixel that is no longer black; empty when there is none.
Rect paintedBox(const Bitmap& b)
{
    // Starts empty, which united has to treat as nothing at all. Each painted pixel then adds a
    // box of one pixel: (3, 4) adds { 3, 4, 4, 5 }.
    Rect box;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.pixel(x, y) != 0)
                box = box.united({ x, y, x + 1, y + 1 });
    return box;
}

// What each row holds: "pen", "brush" or "black" when the whole row is one of them, else "mixed".
std::string rowContent(const Bitmap& b, int y)
{
    const Color first = b.pixel(0, y);
    for (int x = 1; x < b.width(); ++x)
        if (b.pixel(x, y) != first)
            return "mixed";
    // "other" stands for a row of one colour that no test asked for, so it can never pass as an
    // expected row.
    return first == pen ? "pen" : first == brush ? "brush" : first == 0 ? "black" : "other";
}

std::vector<std::string> rows(const Bitmap& b)
{
    std::vector<std::string> r;
    r.reserve(static_cast<std::size_t>(b.height()));
    for (int y = 0; y < b.height(); ++y)
        r.push_back(rowContent(b, y));
    return r;
}

// Fills all 48 rows with rest, then overwrites the marked ones: { 10, "pen" } with "black" gives
// one pen row among 47 black ones. Row numbers must lie from 0 to 47, as they index the vector
// directly.
std::vector<std::string> rowsWith(std::initializer_list<std::pair<int, const char*>> marked, const char* rest)
{
    std::vector<std::string> r(height, rest);
    for (const auto& [y, what] : marked)
        r[static_cast<std::size_t>(y)] = what;
    return r;
}

// One shape reaching the ends of the range, with the content expected of each row. Whole rows are
// enough because a shape that runs across the full range shows no left or right end within 64
// pixels.
struct HugeCase {
    const char* name;
    int penWidth;
    std::function<void(Canvas&)> shape;
    std::vector<std::string> expectedRows;
};

TEST(CanvasTest, CoordinatesAtTheEndsOfThe32BitRangeAreClippedExactly)
{
    // The outlines of these shapes lie at the ends of the range, far outside the bitmap, so only
    // the filling is seen.
    const auto allBrush = rowsWith({}, "brush");
    const auto nothing = rowsWith({}, "black");
    // The rows of ellipse(lo, 10, hi, 30): the bottom is exclusive, so the outline shows in rows
    // 10 and 29 and the filling in 11 to 28. It is so wide that its curve looks level here.
    std::vector<std::string> flat(height, "black");
    flat[10] = flat[29] = "pen";
    for (int y = 11; y < 29; ++y)
        flat[static_cast<std::size_t>(y)] = "brush";
    const std::array<Point, 4> square { Point { lo, lo }, { hi, lo }, { hi, hi }, { lo, hi } };
    const std::array<Point, 3> farTriangle { Point { hi, hi }, { hi - 5, hi }, { hi, hi - 5 } };
    const std::vector<HugeCase> cases {
        { "fill everything", 1,
            [](Canvas& c) {
                c.fillRect({ lo, lo, hi, hi });
            },
            allBrush },
        { "fill inverted everything", 1,
            [](Canvas& c) {
                // The corners are swapped, and the fill must come out the same as with them in
                // order.
                c.fillRect({ hi, hi, lo, lo });
            },
            allBrush },
        { "rect pen 1", 1, [](Canvas& c) { c.rectangle(lo, lo, hi, hi); }, allBrush },
        { "rect pen 2", 2, [](Canvas& c) { c.rectangle(hi, hi, lo, lo); }, allBrush },
        { "ellipse pen 1", 1, [](Canvas& c) { c.ellipse(lo, lo, hi, hi); }, allBrush },
        { "ellipse pen 2", 2, [](Canvas& c) { c.ellipse(lo, lo, hi, hi); }, allBrush },
        { "flat ellipse across", 1, [](Canvas& c) { c.ellipse(lo, 10, hi, 30); }, flat },
        { "one-row ellipse pen 1", 1, [](Canvas& c) { c.ellipse(lo, 10, hi, 11); },
            rowsWith({ { 10, "pen" } }, "black") },
        { "one-row ellipse pen 2", 2, [](Canvas& c) { c.ellipse(lo, 10, hi, 11); },
            rowsWith({ { 9, "pen" }, { 10, "pen" } }, "black") },
        { "polygon pen 1", 1, [&](Canvas& c) { c.polygon(square); }, allBrush },
        { "polygon pen 2", 2, [&](Canvas& c) { c.polygon(square); }, allBrush },
        { "line pen 1", 1,
            [](Canvas& c) {
                c.moveTo(lo, 5);
                c.lineTo(hi, 5);
            },
            rowsWith({ { 5, "pen" } }, "black") },
        { "line pen 2", 2,
            [](Canvas& c) {
                // Drawn from right to left, against the direction of the case before. A pen of
                // width 2 covers the row above too, hence rows 4 and 5.
                c.moveTo(hi, 5);
                c.lineTo(lo, 5);
            },
            rowsWith({ { 4, "pen" }, { 5, "pen" } }, "black") },
        { "far corner shapes", 2,
            [&](Canvas& c) {
                // All of these lie beyond the bitmap, but the pen's reach or a rounded edge may
                // step past hi or lo. Wrapped round, such a coordinate could land on the other
                // side and paint pixels that should stay black.
                c.ellipse(hi - 3, hi - 3, hi, hi);
                c.ellipse(lo, lo, lo + 3, lo + 3);
                c.rectangle(hi - 3, lo, hi, lo + 3);
                c.polygon(farTriangle);
                c.moveTo(hi, hi);
                c.lineTo(hi - 7, lo);
                c.fillRect({ lo, hi, lo + 1, hi - 9 });
            },
            nothing },
    };
    for (const HugeCase& c : cases) {
        const Drawn d = draw(c.penWidth, c.shape);
        EXPECT_EQ(rows(d.bitmap), c.expectedRows) << c.name;
        // A box must be clipped to the bitmap and never be empty. Shapes that paint nothing may
        // report no box, and then nothing is checked here.
        for (const Rect& box : d.reported)
            EXPECT_TRUE(
                box.left >= 0 && box.top >= 0 && box.right <= width && box.bottom <= height && !box.isEmpty())
                << c.name;
    }
    // The diagonal of a 2^32-pixel square: exactly the pixels (i, i).
    const Drawn d = draw(1, [](Canvas& c) {
        // The slope is exactly 1, so the line passes through (i, i) although it starts 2^31 pixels
        // away. An error gathered on the way would shift it.
        c.moveTo(lo, lo);
        c.lineTo(hi, hi);
    });
    int painted = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            painted += d.bitmap.pixel(x, y) == pen ? 1 : 0;
    // Exactly 48 pen pixels, and the loop below finds 48 on the diagonal, so no other pixel can be
    // painted.
    EXPECT_EQ(painted, height);
    for (int i = 0; i < height; ++i)
        EXPECT_EQ(d.bitmap.pixel(i, i), pen) << i;
}

// Needs no expected picture: the test scans the bitmap and holds the reported box against what it
// finds.
struct ChangeCase {
    const char* name;
    int penWidth;
    std::function<void(Canvas&)> shape;
};

TEST(CanvasTest, ReportsTheBoxAroundTheChangedPixelsOrNothing)
{
    // Its edges cross between the corners, so the box has to come from the whole outline.
    const std::array<Point, 4> bow { Point { 5, 5 }, { 30, 40 }, { 30, 5 }, { 5, 40 } };
    // Every x is negative, so nothing of it reaches the bitmap.
    const std::array<Point, 3> leftOut { Point { -20, 10 }, { -2, 30 }, { -9, 44 } };
    const std::vector<ChangeCase> changing {
        { "fill inverted", 1,
            [](Canvas& c) {
                c.fillRect({ 20, 30, 10, 5 });
            } },
        { "rect pen 1", 1, [](Canvas& c) { c.rectangle(3, 4, 20, 9); } },
        { "rect pen 2 reaches left and up", 2, [](Canvas& c) { c.rectangle(3, 4, 20, 9); } },
        { "1x1 rect pen 2", 2, [](Canvas& c) { c.rectangle(7, 7, 8, 8); } },
        { "ellipse pen 1", 1, [](Canvas& c) { c.ellipse(10, 10, 25, 25); } },
        { "ellipse pen 2", 2, [](Canvas& c) { c.ellipse(10, 10, 25, 25); } },
        { "ellipse over the right and bottom", 2, [](Canvas& c) { c.ellipse(50, 30, 90, 70); } },
        { "ellipse over the left and top", 1, [](Canvas& c) { c.ellipse(-20, -30, 10, 5); } },
        { "tall thin ellipse loses its tips", 1, [](Canvas& c) { c.ellipse(10, 2, 13, 42); } },
        { "tall thin ellipse pen 2 loses its tips", 2, [](Canvas& c) { c.ellipse(10, 2, 13, 42); } },
        { "line pen 1 leaves its end out", 1,
            [](Canvas& c) {
                // Pen 1 leaves out the end point (10, 2), so the box starts at x = 11. One taken
                // simply from both end points would be too large.
                c.moveTo(40, 30);
                c.lineTo(10, 2);
            } },
        { "line pen 2", 2,
            [](Canvas& c) {
                c.moveTo(40, 30);
                c.lineTo(10, 2);
            } },
        { "upright line pen 2", 2,
            [](Canvas& c) {
                c.moveTo(20, 40);
                c.lineTo(20, 10);
            } },
        { "level line pen 2 over the left", 2,
            [](Canvas& c) {
                c.moveTo(30, 12);
                c.lineTo(-5, 12);
            } },
        { "zero-length line pen 2", 2,
            [](Canvas& c) {
                // With pen 2 a line of no length still leaves a mark; with pen 1, in the second
                // table, it leaves none.
                c.moveTo(0, 0);
                c.lineTo(0, 0);
            } },
        { "self-intersecting polygon", 1, [&](Canvas& c) { c.polygon(bow); } },
        { "self-intersecting polygon pen 2", 2, [&](Canvas& c) { c.polygon(bow); } },
    };
    for (const ChangeCase& c : changing) {
        const Drawn d = draw(c.penWidth, c.shape);
        // One operation gives one report, even where it paints both filling and outline, and
        // moveTo gives none. Stopping here also keeps reported[0] from being read when there is
        // none.
        ASSERT_EQ(d.reported.size(), 1u) << c.name;
        EXPECT_EQ(d.reported[0], paintedBox(d.bitmap)) << c.name;
    }
    const std::vector<ChangeCase> unchanging {
        { "fill empty", 1,
            [](Canvas& c) {
                // Left equals right, so the rectangle has no columns.
                c.fillRect({ 5, 5, 5, 20 });
            } },
        { "1x1 rect pen 1", 1, [](Canvas& c) { c.rectangle(7, 7, 8, 8); } },
        { "1x1 ellipse pen 1", 1, [](Canvas& c) { c.ellipse(7, 7, 8, 8); } },
        { "empty ellipse pen 2", 2, [](Canvas& c) { c.ellipse(7, 7, 7, 30); } },
        { "zero-length line pen 1", 1,
            [](Canvas& c) {
                c.moveTo(9, 9);
                c.lineTo(9, 9);
            } },
        { "polygon left of the bitmap", 1, [&](Canvas& c) { c.polygon(leftOut); } },
        { "polygon of one point", 2,
            [](Canvas& c) {
                // Even with pen 2 a single point draws nothing, unlike the line of no length
                // above.
                c.polygon(std::array<Point, 1> { Point { 5, 5 } });
            } },
    };
    for (const ChangeCase& c : unchanging) {
        const Drawn d = draw(c.penWidth, c.shape);
        // The handler must not be called at all; a call with an empty box would fail too.
        EXPECT_TRUE(d.reported.empty()) << c.name;
        EXPECT_TRUE(paintedBox(d.bitmap).isEmpty()) << c.name;
    }
}

// A sample of each outlined shape and a line, all within the 64 by 48 bitmap, so that two drawings
// can be compared without clipping playing a part.
void everyShape(Canvas& c)
{
    c.rectangle(2, 2, 20, 15);
    c.ellipse(25, 3, 50, 30);
    c.moveTo(3, 40);
    c.lineTo(60, 20);
    c.polygon(std::array<Point, 4> { Point { 5, 20 }, { 30, 45 }, { 30, 20 }, { 5, 45 } });
}

TEST(CanvasTest, WidthsBelowOneDrawAsOneAndWiderPensAsTwo)
{
    // Widths 0 and -3 must match 1, and 3 and 7 must match 2, pixel for pixel.
    for (const auto& [given, drawnAs] : { std::pair { 0, 1 }, { -3, 1 }, { 3, 2 }, { 7, 2 } }) {
        const Drawn a = draw(given, everyShape);
        const Drawn b = draw(drawnAs, everyShape);
        EXPECT_TRUE(std::equal(
            a.bitmap.words(), a.bitmap.words() + std::ptrdiff_t { width } * height, b.bitmap.words()))
            << "width " << given << " should draw as " << drawnAs;
    }
}

// A listener is told the spans the canvas paints: each lies in the bitmap and in the box reported
// for its operation, painting them again in order on a black bitmap gives the same picture, and
// listening changes no pixel.
TEST(CanvasTest, TellsAListenerTheSpansItPaints)
{
    // Adds shapes that cross the edges: the fill passes left, right and bottom, the ellipse top
    // and right, the line both sides. Their spans must arrive already clipped.
    const auto shapes = [](Canvas& c) {
        everyShape(c);
        c.fillRect({ -5, 40, 70, 60 });
        c.ellipse(50, -10, 80, 20);
        c.moveTo(-10, 30);
        c.lineTo(70, 35);
    };
    for (const int penWidth : { 1, 2 }) {
        // The same shapes without a listener, as the measure of whether listening changes the
        // picture.
        const Drawn plain = draw(penWidth, shapes);
        Bitmap bitmap(width, height);
        Canvas canvas(bitmap);
        canvas.setPenColor(pen);
        canvas.setBrushColor(brush);
        canvas.setPenWidth(penWidth);
        std::vector<picture::Span> spans;
        // Index of the first span not yet matched to a box. It moves on with each report, so a
        // span is held only against the box of its own operation.
        std::size_t checked = 0;
        canvas.setSpanListener([&](const picture::Span& span) { spans.push_back(span); });
        // Relies on the canvas telling an operation's spans before its box. A span told after the
        // last box would stay unchecked and show up in the count below.
        canvas.setChangeHandler([&](const Rect& box) {
            for (; checked < spans.size(); ++checked) {
                const picture::Span& s = spans[checked];
                EXPECT_GT(s.count, 0);
                // Testing both ends is enough for a level run: x = 10 with count 3 tests 10 and
                // 12.
                EXPECT_TRUE(box.contains({ s.x, s.y }) && box.contains({ s.x + s.count - 1, s.y }))
                    << "pen " << penWidth << " span at " << s.x << "," << s.y;
            }
        });
        shapes(canvas);
        EXPECT_EQ(checked, spans.size()) << "every span belongs to an operation that reported its box";
        Bitmap repainted(width, height);
        // The order matters, because an outline painted over a filling has to win here as well.
        for (const picture::Span& s : spans) {
            // Skips a bad span after noting it, so setPixel is never given a place outside the
            // bitmap.
            if (s.x < 0 || s.x + s.count > width || s.y < 0 || s.y >= height) {
                ADD_FAILURE() << "span outside the bitmap at " << s.x << "," << s.y;
                continue;
            }
            for (int x = s.x; x < s.x + s.count; ++x)
                repainted.setPixel(x, s.y, s.color);
        }
        const auto words = [](const Bitmap& b) {
            // Copies all 64 * 48 = 3072 words, so that == compares contents and not pointers.
            return std::vector<std::uint32_t>(b.words(), b.words() + std::ptrdiff_t { width } * height);
        };
        EXPECT_EQ(words(bitmap), words(plain.bitmap)) << "pen " << penWidth;
        EXPECT_EQ(words(repainted), words(bitmap)) << "pen " << penWidth;
    }
}

TEST(CanvasTest, OnlyLinesMoveThePenPosition)
{
    for (const int w : { 1, 2 }) {
        Bitmap b(width, height);
        Canvas c(b);
        c.setPenWidth(w);
        c.moveTo(3, 4);
        c.rectangle(1, 1, 30, 30);
        c.ellipse(1, 1, 30, 30);
        c.polygon(std::array<Point, 3> { Point { 1, 1 }, { 9, 1 }, { 1, 9 } });
        c.fillRect({ 0, 0, 5, 5 });
        // Four shapes later the position is still the one moveTo set.
        EXPECT_EQ(c.penPos(), (Point { 3, 4 }));
        c.lineTo(3, 4);
        EXPECT_EQ(c.penPos(), (Point { 3, 4 }));
        // The position is kept as given, not clipped to the bitmap, so the next line starts from
        // the true point.
        c.lineTo(lo, hi);
        EXPECT_EQ(c.penPos(), (Point { lo, hi }));
        c.lineTo(10, 11);
        EXPECT_EQ(c.penPos(), (Point { 10, 11 }));
    }
}

} // namespace
