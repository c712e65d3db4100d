// SPDX-License-Identifier: MIT

// The canvas paints shapes it drew lately from the spans they painted then. Seeded: the same
// shapes drawn by the canvas and straight by the rasterizer must give the same pixels and the
// same changed boxes, whatever repeats, colours and evictions come.

#include "app/picture/ShapeCache.h"
#include "app/picture/Bitmap.h"
#include "app/picture/Canvas.h"
#include "app/picture/Ellipse.h"
#include "app/picture/Line.h"
#include "app/picture/SpanPainter.h"
#include "app/picture/WideLine.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <vector>

namespace {

using picture::Bitmap;
using picture::Canvas;
using picture::Color;
using picture::Rect;
namespace raster = picture::raster;

struct Shape {
    bool ellipse = false;
    std::array<int, 4> at {};
};

// More shapes than the cache keeps, some of them of more spans than it keeps, some partly off
// the bitmap.
std::vector<Shape> shapePool(std::mt19937& random, int width, int height)
{
    std::uniform_int_distribution<int> x(-40, width + 40);
    std::uniform_int_distribution<int> y(-40, height + 40);
    std::vector<Shape> pool;
    pool.reserve(15);
    for (int i = 0; i < 14; ++i)
        pool.push_back({ i % 2 == 0, { x(random), y(random), x(random), y(random) } });
    pool.push_back({ true, { -10, -10, width + 10, height + 10 } }); // every row: too many spans
    return pool;
}

TEST(ShapeCache, ShapesDrawnAgainPaintWhatTheRasterizerPaints)
{
    const int width = 160;
    const int height = 1100; // room for an ellipse of more spans than the cache keeps
    const std::array<Color, 3> colours = { 0x0000FF, 0x00FF00, 0x808080 };
    for (const unsigned seed : { 1U, 2U, 3U }) {
        std::mt19937 random(seed);
        const std::vector<Shape> pool = shapePool(random, width, height);
        // Mostly a few shapes in few paints, as the wheels are, so that most are drawn again.
        std::bernoulli_distribution hot(0.75);
        std::uniform_int_distribution<std::size_t> pickHot(0, 4);
        std::uniform_int_distribution<std::size_t> pickAny(0, pool.size() - 1);
        std::uniform_int_distribution<std::size_t> colour(0, colours.size() - 1);
        std::uniform_int_distribution<int> penWidth(1, 2);

        Bitmap ours(width, height);
        Bitmap reference(width, height);
        Canvas canvas(ours);
        Rect reported;
        canvas.setChangeHandler([&](const Rect& box) { reported = box; });
        raster::EllipseScratch ellipseScratch;
        raster::WindingFillScratch lineScratch;
        for (int step = 0; step < 600; ++step) {
            const bool again = hot(random);
            const Shape& shape = pool[again ? pickHot(random) : pickAny(random)];
            const raster::Paint paint = again
                ? raster::Paint { raster::PenKind::Wide, colours[0], colours[2] }
                : raster::Paint { raster::penKind(penWidth(random)), colours[colour(random)],
                      colours[colour(random)] };
            canvas.setPenWidth(paint.pen == raster::PenKind::Thin ? 1 : 2);
            canvas.setPenColor(paint.penColor);
            canvas.setBrushColor(paint.brushColor);
            reported = {};
            raster::SpanPainter painter(reference);
            const auto [x1, y1, x2, y2] = shape.at;
            if (shape.ellipse) {
                canvas.ellipse(x1, y1, x2, y2);
                raster::ellipse(painter, { x1, y1, x2, y2 }, paint, ellipseScratch);
            } else {
                canvas.moveTo(x1, y1);
                canvas.lineTo(x2, y2);
                if (paint.pen == raster::PenKind::Thin)
                    raster::thinLine(painter, { x1, y1 }, { x2, y2 }, paint.penColor);
                else
                    raster::wideLine(painter, { x1, y1 }, { x2, y2 }, paint.penColor, lineScratch);
            }
            ASSERT_EQ(reported, painter.changed()) << "seed " << seed << " step " << step;
        }
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                ASSERT_EQ(ours.pixel(x, y), reference.pixel(x, y))
                    << "seed " << seed << " at " << x << "," << y;
    }
}

TEST(ShapeCache, KeepsShapesDrawnAgainThatWereUsedLatelyAndNoneOfTooManySpans)
{
    raster::ShapeCache cache;
    const auto key = [](int i) {
        return raster::ShapeKey { raster::ShapeKey::Kind::WideLine, { i, 0, 0, 0 }, 0, 0 };
    };
    // Draws the shape once; true when it was painted from what was kept.
    const auto draw = [&](int i, std::size_t spans = 1) {
        const raster::ShapeCache::Use use = cache.use(key(i));
        if (use.recording)
            use.recording->resize(spans);
        cache.finishRecording();
        return use.kept != nullptr;
    };
    EXPECT_FALSE(draw(0)) << "first time: drawn, not recorded";
    EXPECT_FALSE(draw(0)) << "second time: drawn and recorded";
    EXPECT_TRUE(draw(0)) << "third time: painted from what was kept";

    for (int i = 1; i < int(raster::ShapeCache::capacity); ++i) {
        draw(i);
        draw(i);
    }
    EXPECT_TRUE(draw(0)); // used lately: 1 is now the one used longest ago
    draw(100);
    EXPECT_FALSE(draw(1)) << "forgotten for 100, so seen as new";
    EXPECT_TRUE(draw(0));

    draw(200);
    draw(200, raster::ShapeCache::maxSpans + 1);
    EXPECT_FALSE(draw(200)) << "too many spans to keep";
    draw(300);
    draw(300, raster::ShapeCache::maxSpans);
    EXPECT_TRUE(draw(300));
    // The same shape in another colour is another shape.
    EXPECT_EQ(cache.use({ raster::ShapeKey::Kind::WideLine, { 0, 0, 0, 0 }, 1, 0 }).kept, nullptr);
}

} // namespace
