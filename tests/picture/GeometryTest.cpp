// SPDX-License-Identifier: MIT

// The box arithmetic that change reports and failure messages rest on.

#include "picture/Geometry.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

using picture::Rect;

// Checks union, point membership and side lengths of boxes against literal answers, with lo and hi
// pushing coordinates to both ends of the 32-bit range.
constexpr std::int32_t lo = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t hi = std::numeric_limits<std::int32_t>::max();

TEST(RectTest, UnitedHoldsBothAndAnEmptyBoxAddsNothing)
{
    struct Case {
        const char* name;
        Rect a;
        Rect b;
        Rect united;
    };
    const Case cases[] = {
        { "apart", { 0, 0, 2, 2 }, { 5, 6, 7, 9 }, { 0, 0, 7, 9 } },
        { "inside", { 0, 0, 10, 10 }, { 3, 3, 4, 4 }, { 0, 0, 10, 10 } },
        { "crossing", { 0, 4, 10, 6 }, { 4, 0, 6, 10 }, { 0, 0, 10, 10 } },
        // An empty box far from the other, or inverted, would stretch a naive union.
        { "empty first", { 50, 50, 50, 60 }, { 1, 2, 3, 4 }, { 1, 2, 3, 4 } },
        { "empty second", { 1, 2, 3, 4 }, { -9, -9, -9, -9 }, { 1, 2, 3, 4 } },
        { "inverted second", { 1, 2, 3, 4 }, { 9, 9, 0, 0 }, { 1, 2, 3, 4 } },
        { "whole range", { lo, lo, 0, 0 }, { 0, 0, hi, hi }, { lo, lo, hi, hi } },
    };
    // Each pair is united both ways round, so an empty box must be ignored as the receiver and as
    // the argument alike.
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.united(c.b), c.united) << c.name;
        EXPECT_EQ(c.b.united(c.a), c.united) << c.name;
    }
    // With both boxes empty only emptiness is required, not particular coordinates.
    EXPECT_TRUE(Rect {}.united({ 9, 9, 0, 0 }).isEmpty());
}

TEST(RectTest, HoldsItsLeftColumnAndTopRowButNotItsRightColumnOrBottomRow)
{
    // Columns 2..4 and rows 3..6 are inside, making (4,6) the last pixel held. Each rejected point
    // breaks just one of the four bounds.
    const Rect box { 2, 3, 5, 7 };
    EXPECT_TRUE(box.contains({ 2, 3 }));
    EXPECT_TRUE(box.contains({ 4, 6 }));
    EXPECT_FALSE(box.contains({ 5, 3 }));
    EXPECT_FALSE(box.contains({ 2, 7 }));
    EXPECT_FALSE(box.contains({ 1, 3 }));
    EXPECT_FALSE(box.contains({ 2, 2 }));
}

TEST(RectTest, SidesSpanningThe32BitRangeAreMeasuredIn64Bits)
{
    const Rect whole = Rect { hi, hi, lo, lo }.normalised();
    EXPECT_EQ(whole, (Rect { lo, lo, hi, hi }));
    // Widening hi first keeps the expected value, 4294967295, from overflowing a 32-bit
    // subtraction.
    EXPECT_EQ(whole.width(), std::int64_t { hi } - lo);
    EXPECT_EQ(whole.height(), std::int64_t { hi } - lo);
}

} // namespace
