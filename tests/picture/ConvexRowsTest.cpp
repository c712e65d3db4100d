// SPDX-License-Identifier: MIT

// A wide line's body and a triangle are filled row by row between the crossings of their two
// chains of edges (ConvexRows), which must be the runs the winding rule gives the same corners
// (WindingFill): parallelograms and triangles of every slope and size, thin ones, ones of no
// area, coordinates up to the 32-bit ends, and rows started below the top as clipping does.

#include "picture/ConvexRows.h"
#include "picture/WindingFill.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace {

using picture::Point64;
using picture::raster::ConvexRows;
using picture::raster::Run;
using picture::raster::WindingFill;

using Corners = std::array<Point64, 4>;
using Triangle = std::array<Point64, 3>;

std::string describe(std::span<const Point64> c)
{
    std::ostringstream text;
    for (const Point64& p : c)
        text << "(" << p.x << "," << p.y << ") ";
    return text.str();
}

std::string describe(const std::vector<Run>& runs)
{
    std::ostringstream text;
    for (const Run& r : runs)
        text << r.first << ".." << r.last << " ";
    return runs.empty() ? "nothing" : text.str();
}

// Rows first..first+rows-1 of both fills.
::testing::AssertionResult sameRows(std::span<const Point64> corners, std::int64_t first, std::int64_t rows)
{
    std::array<WindingFill::Edge, 4> edges;
    std::array<WindingFill::Edge*, 4> crossing {};
    WindingFill winding(edges, crossing);
    for (std::size_t i = 0; i < corners.size(); ++i)
        winding.addEdge(corners[i], corners[(i + 1) % corners.size()]);
    ConvexRows convex(corners);
    const std::int64_t top = std::max(first, winding.top());
    for (std::int64_t y = top; y < std::min(top + rows, winding.bottom()); ++y) {
        std::vector<Run> expected;
        winding.forEachRun(y, [&](std::int64_t a, std::int64_t b) { expected.push_back({ a, b }); });
        std::vector<Run> actual;
        if (y >= convex.top() && y < convex.bottom()) {
            const Run run = convex.row(y);
            if (!run.isEmpty())
                actual.push_back(run);
        }
        const auto same = [](const Run& a, const Run& b) { return a.first == b.first && a.last == b.last; };
        if (!std::equal(expected.begin(), expected.end(), actual.begin(), actual.end(), same))
            return ::testing::AssertionFailure()
                << describe(corners) << "row " << y << ": " << describe(actual)
                << "where the winding rule fills " << describe(expected);
    }
    return ::testing::AssertionSuccess();
}

// P, P + d, P + d + e, P + e: a parallelogram, or a line when d and e are parallel.
Corners parallelogram(Point64 p, Point64 d, Point64 e)
{
    return { p, Point64 { p.x + d.x, p.y + d.y }, Point64 { p.x + d.x + e.x, p.y + d.y + e.y },
        Point64 { p.x + e.x, p.y + e.y } };
}

TEST(ConvexRowsTest, RowsAreTheWindingRulesForSmallParallelograms)
{
    // Every long side up to 12 pixels each way, with every short side of a wide line's body.
    for (std::int64_t dx = -12; dx <= 12; ++dx)
        for (std::int64_t dy = -12; dy <= 12; ++dy)
            for (std::int64_t ex = -2; ex <= 2; ++ex)
                for (std::int64_t ey = -2; ey <= 2; ++ey)
                    ASSERT_TRUE(sameRows(parallelogram({ 3, 5 }, { dx, dy }, { ex, ey }), -100, 200));
}

TEST(ConvexRowsTest, RowsAreTheWindingRulesForLargeAndClippedParallelograms)
{
    std::mt19937_64 random(7);
    const auto between = [&](std::int64_t low, std::int64_t high) {
        return low + static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(high - low + 1));
    };
    constexpr std::int64_t far = std::int64_t { 1 } << 32;
    for (int i = 0; i < 3000; ++i) {
        const std::int64_t reach = i % 3 == 0 ? far : i % 3 == 1 ? 5000 : 60;
        const Point64 p { between(-reach, reach) / 2, between(-reach, reach) / 2 };
        const Point64 d { between(-reach, reach) / 2, between(-reach, reach) / 2 };
        const Point64 e = i % 2 == 0 ? Point64 { between(-2, 2), between(-2, 2) }
                                     : Point64 { between(-reach, reach) / 4, between(-reach, reach) / 4 };
        const Corners corners = parallelogram(p, d, e);
        // The first rows asked for from the top, or from somewhere inside, as clipping starts.
        const std::int64_t top = std::min({ corners[0].y, corners[1].y, corners[2].y, corners[3].y });
        const std::int64_t start
            = i % 4 == 0 ? top : top + between(0, std::max<std::int64_t>(0, std::abs(d.y)));
        ASSERT_TRUE(sameRows(corners, start, 300));
    }
}

} // namespace

TEST(ConvexRowsTest, RowsAreTheWindingRulesForTriangles)
{
    std::mt19937_64 random(11);
    const auto between = [&](std::int64_t low, std::int64_t high) {
        return low + static_cast<std::int64_t>(random() % static_cast<std::uint64_t>(high - low + 1));
    };
    constexpr std::int64_t far = std::int64_t { 1 } << 31;
    for (int i = 0; i < 20000; ++i) {
        const std::int64_t reach = i % 4 == 0 ? far : i % 4 == 1 ? 3000 : 12;
        const auto point = [&] { return Point64 { between(-reach, reach), between(-reach, reach) }; };
        Triangle corners { point(), point(), point() };
        if (i % 5 == 0) // on one line
            corners[2] = { 2 * corners[1].x - corners[0].x, 2 * corners[1].y - corners[0].y };
        const std::int64_t top = std::min({ corners[0].y, corners[1].y, corners[2].y });
        const std::int64_t start = i % 3 == 0 ? top : top + between(0, 40);
        ASSERT_TRUE(sameRows(corners, start, 200));
    }
}
