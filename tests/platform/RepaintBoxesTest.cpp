// SPDX-License-Identifier: MIT

#include "platform/RepaintBoxes.h"

#include <gtest/gtest.h>

#include <vector>

using picture::Rect;
using platform::RepaintBoxes;

namespace {

// Checks how changed boxes are gathered for repainting: which are joined, which stay apart, and
// what is left past the limit. waitingAfter feeds a list of changes to a fresh RepaintBoxes and
// returns what then waits, so each table row starts from nothing.
std::vector<Rect> waitingAfter(const std::vector<Rect>& changes)
{
    RepaintBoxes boxes;
    for (const Rect& changed : changes) {
        const Rect repaint = boxes.add(changed);
        // Uniting with a box that already lies inside changes nothing, so equality here means
        // containment.
        EXPECT_EQ(repaint.united(changed), repaint) << "the box to repaint holds the changed one";
    }
    return boxes.waiting();
}

} // namespace

TEST(RepaintBoxes, JoinsBoxesOnlyWhereFewPixelsMoreArePainted)
{
    const Rect rearWheel { 174, 374, 225, 425 };
    const Rect frontWheel { 484, 374, 535, 425 };
    // Touches the rear wheel's lower edge: the joined box has 51 * 52 = 2652 pixels against 2601 +
    // 2 apart.
    const Rect spokeEnd { 199, 425, 201, 426 };
    const struct {
        const char* what;
        std::vector<Rect> changes;
        std::vector<Rect> waiting;
    } cases[] = {
        { "a spoke a pixel past its wheel", { rearWheel, spokeEnd }, { { 174, 374, 225, 426 } } },
        { "two wheels apart", { rearWheel, frontWheel }, { rearWheel, frontWheel } },
        { "the same wheel again", { rearWheel, rearWheel }, { rearWheel } },
        { "a wheel drawn over the whole picture", { rearWheel, { 0, 0, 728, 508 } }, { { 0, 0, 728, 508 } } },
        { "two long lines meeting in a corner", { { 0, 0, 500, 2 }, { 0, 0, 2, 500 } },
            { { 0, 0, 500, 2 }, { 0, 0, 2, 500 } } },
        // The second joins the third, and the box of both then the first.
        { "a join that makes another", { { 0, 0, 10, 10 }, { 20, 0, 30, 10 }, { 9, 0, 21, 10 } },
            { { 0, 0, 30, 10 } } },
    };
    for (const auto& example : cases)
        EXPECT_EQ(waitingAfter(example.changes), example.waiting) << example.what;
}

TEST(RepaintBoxes, TooManyWaitingBecomeOneAndClearingForgetsThem)
{
    RepaintBoxes boxes;
    // The <= adds one box more than maxWaiting, each 90 pixels from the last, so the limit forces
    // the join.
    for (int i = 0; i <= int(RepaintBoxes::maxWaiting); ++i)
        boxes.add({ i * 100, 0, i * 100 + 10, 10 });
    ASSERT_EQ(
        boxes.waiting(), (std::vector<Rect> { { 0, 0, int(RepaintBoxes::maxWaiting) * 100 + 10, 10 } }));
    boxes.clear();
    EXPECT_TRUE(boxes.waiting().empty());
    // A box left over from before would make the returned one larger.
    EXPECT_EQ(boxes.add({ 5, 5, 6, 6 }), (Rect { 5, 5, 6, 6 }));
}
