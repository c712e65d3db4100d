// SPDX-License-Identifier: MIT

// The rows of an ellipse quadrant found one at a time (QuadrantRows, taken by boxes beyond the
// walk's limit) against the walk itself, written here once more in 128 bits exactly as the
// reference's rule reads: from the middle row's right end, step to whichever of the diagonal,
// left and upper neighbour has the smallest |F|, ties in that order.

#include "picture/EllipseQuadrant.h"
#include "picture/QuadrantRows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

using picture::raster::EllipseQuadrant;
using picture::raster::QuadrantRow;
using picture::raster::QuadrantRows;

__extension__ typedef __int128 Int128;

// F(u,v) = B²u² + A²v² - A²B²; exact for A and B below 2^31.
struct Equation {
    std::int64_t a;
    std::int64_t b;
    Int128 operator()(std::int64_t u, std::int64_t v) const
    {
        const Int128 f = Int128 { b } * b * u * u + Int128 { a } * a * v * v - Int128 { a } * a * b * b;
        return f < 0 ? -f : f;
    }
    bool centreInside(std::int64_t v) const
    {
        return v <= b && Int128 { b } * b + Int128 { a } * a * v * v <= Int128 { a } * a * b * b;
    }
};

enum class Step { Left, Up, Diagonal };

Step stepFrom(const Equation& f, std::int64_t u, std::int64_t v)
{
    if (v + 2 > f.b)
        return Step::Left;
    const Int128 diagonal = f(u - 2, v + 2);
    const Int128 left = f(u - 2, v);
    const Int128 up = f(u, v + 2);
    if (diagonal <= left && diagonal <= up)
        return Step::Diagonal;
    return left > up ? Step::Up : Step::Left;
}

std::vector<QuadrantRow> walked(std::int64_t a, std::int64_t b)
{
    const Equation f { a, b };
    std::int64_t u = a;
    std::int64_t v = b & 1;
    std::vector<QuadrantRow> rows { { u, u } };
    while (u > (a & 1)) {
        const Step step = stepFrom(f, u, v);
        if (step != Step::Up)
            u -= 2;
        if (step == Step::Left) {
            rows.back().low = u;
            continue;
        }
        v += 2;
        rows.push_back({ u, u });
    }
    // An even width climbs its two centre columns while F(1, v) <= 0.
    if ((a & 1) == 1)
        for (; f.centreInside(v + 2); v += 2)
            rows.push_back({ 1, 1 });
    return rows;
}

std::vector<QuadrantRow> direct(std::int64_t a, std::int64_t b)
{
    const QuadrantRows quadrant(a, b);
    std::vector<QuadrantRow> rows;
    for (std::int64_t k = 0; k < quadrant.rowCount(); ++k)
        rows.push_back(quadrant.row(k));
    return rows;
}

::testing::AssertionResult sameRows(std::int64_t a, std::int64_t b, const std::vector<QuadrantRow>& expected,
    const std::vector<QuadrantRow>& actual)
{
    if (expected.size() != actual.size())
        return ::testing::AssertionFailure()
            << "A=" << a << " B=" << b << ": " << actual.size() << " rows, the walk has " << expected.size();
    for (std::size_t k = 0; k < expected.size(); ++k)
        if (expected[k].high != actual[k].high || expected[k].low != actual[k].low)
            return ::testing::AssertionFailure()
                << "A=" << a << " B=" << b << " row " << k << ": " << actual[k].high << ".." << actual[k].low
                << ", the walk has " << expected[k].high << ".." << expected[k].low;
    return ::testing::AssertionSuccess();
}

TEST(EllipseQuadrantTest, RowsFoundOnTheirOwnAreTheWalkForEverySmallBox)
{
    for (std::int64_t a = 2; a <= 160; ++a)
        for (std::int64_t b = 2; b <= 160; ++b)
            ASSERT_TRUE(sameRows(a, b, walked(a, b), direct(a, b)));
}

// Tall thin and flat boxes lose or keep their tips, circles and near-circles meet the diagonal
// with every rounding; sizes up to a few million are still quick to walk.
TEST(EllipseQuadrantTest, RowsFoundOnTheirOwnAreTheWalkForLargeBoxes)
{
    std::mt19937_64 random(12);
    const auto between = [&](std::int64_t low, std::int64_t high) {
        return low + static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(high - low + 1));
    };
    for (int i = 0; i < 212; ++i) {
        const std::int64_t largest = i < 200 ? 20'000 : 1'000'000;
        const std::int64_t a = between(2, largest);
        const std::int64_t b = std::max<std::int64_t>(2,
            i % 4 == 0       ? between(2, 40)
                : i % 4 == 1 ? a + between(-a / 50, a / 50)
                             : between(2, largest));
        ASSERT_TRUE(sameRows(a, b, walked(a, b), direct(a, b)));
        ASSERT_TRUE(sameRows(b, a, walked(b, a), direct(b, a)));
    }
}

// The boxes of the program's size and beyond the walk's limit, through EllipseQuadrant itself.
TEST(EllipseQuadrantTest, EveryBoxGetsTheWalksRows)
{
    std::vector<QuadrantRow> buffer;
    for (const auto& [w, h] : { std::pair<std::int64_t, std::int64_t> { 51, 51 }, { 50, 50 }, { 16384, 21 },
             { 21, 16384 }, { 16385, 21 }, { 29570, 21 }, { 933, 20089 }, { 60000, 21 }, { 40, 40000 },
             { 40000, 200 }, { 70001, 70000 } }) {
        const EllipseQuadrant quadrant(w, h, buffer);
        std::vector<QuadrantRow> rows;
        for (std::int64_t k = 0; k < quadrant.rowCount(); ++k)
            rows.push_back(quadrant.row(k));
        EXPECT_TRUE(sameRows(w - 1, h - 1, walked(w - 1, h - 1), rows));
    }
}

// Boxes far too large to walk: each row must still follow the walk's rule where it is entered
// and left, and the rows must chain (each entered from the one below).
TEST(EllipseQuadrantTest, RowsOfHugeBoxesFollowTheWalksRuleWhereTheyMeet)
{
    std::mt19937_64 random(34);
    const auto between = [&](std::int64_t low, std::int64_t high) {
        return low + static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(high - low + 1));
    };
    constexpr std::int64_t largest = (std::int64_t { 1 } << 31) - 1;
    for (int i = 0; i < 200; ++i) {
        const std::int64_t a = between(1 << 24, largest);
        const std::int64_t b = i % 3 == 0 ? between(2, 5000) : between(1 << 24, largest);
        const Equation f { a, b };
        const QuadrantRows quadrant(a, b);
        const std::int64_t last = quadrant.rowCount() - 1;
        for (int probe = 0; probe < 50; ++probe) {
            const std::int64_t k = probe < 4 ? std::max<std::int64_t>(last - probe, 0) : between(0, last);
            const QuadrantRow row = quadrant.row(k);
            const std::int64_t v = (b & 1) + 2 * k;
            SCOPED_TRACE(::testing::Message() << "A=" << a << " B=" << b << " row " << k);
            ASSERT_GE(row.high, row.low);
            if (row.high > row.low) {
                EXPECT_EQ(stepFrom(f, row.high, v), Step::Left);
                EXPECT_EQ(stepFrom(f, row.low + 2, v), Step::Left);
            }
            if (k < last && row.low > (a & 1)) {
                const Step step = stepFrom(f, row.low, v);
                ASSERT_NE(step, Step::Left);
                EXPECT_EQ(quadrant.row(k + 1).high, step == Step::Up ? row.low : row.low - 2);
            }
            if (k == last) {
                EXPECT_EQ(row.low, a & 1);
                EXPECT_FALSE((a & 1) == 1 && f.centreInside(v + 2));
            }
            if (row.low == 1 && row.high == 1 && k > 0 && quadrant.row(k - 1).low == 1) {
                EXPECT_TRUE(f.centreInside(v)); // climbing the centre columns
            }
        }
    }
}

} // namespace
