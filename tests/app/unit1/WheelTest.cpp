// SPDX-License-Identifier: MIT

#include "tests/app/unit1/WindowFixture.h"
#include "tests/support/gui/ErrorBoxAnswerer.h"

#include "tests/support/gui/Person.h"

#include <chrono>

namespace {

using Wheels = WindowTest;

TEST_F(Wheels, ATickLeavesABlackPenOfWidthTwoAndAGrayBrushAndCounts)
{
    clickAutobus("3", "2");
    m_form->KolesaTimer->setActive(false);
    tick();
    tick();
    const picture::Canvas& canvas = m_form->Image1->canvas();
    EXPECT_EQ(canvas.penColor(), 0x000000U);
    EXPECT_EQ(canvas.penWidth(), 2);
    EXPECT_EQ(canvas.brushColor(), 0x808080U);
    EXPECT_EQ(unit1::T, 2);
}

TEST_F(Wheels, ATickRepaintsOnlyTheWheels)
{
    clickAutobus("3", "2");
    m_form->KolesaTimer->setActive(false);
    person::wait(20); // the scene's own repaint
    const person::RepaintWatch watch(*m_form->Image1);
    tick();
    ASSERT_TRUE(person::waitFor([&] { return watch.any(); }));
    // The discs with the width-2 pen reach one pixel left of and above their boxes.
    EXPECT_TRUE(watch.onlyWithin({ { 174, 374, 226, 426 }, { 484, 374, 536, 426 } }));
    EXPECT_TRUE(watch.repainted(200, 400));
}

TEST_F(Wheels, TurnWhileTheErrorBoxIsOpen)
{
    ErrorBoxAnswerer answerer(ErrorBoxAnswerer::Reply::Ok, [] { return unit1::T >= 2; });
    clickAutobus("", "");
    ASSERT_TRUE(answerer.waitUntilAnswered());
    EXPECT_GE(unit1::T, 2);
}

// The ticks that run while the box waits reach the screen too, not only the picture.
TEST_F(Wheels, ReachTheScreenWhileTheErrorBoxIsOpen)
{
    const picture::Rect place = m_form->Image1->geometry();
    const auto wheelsShown = [&] {
        const picture::Bitmap screen = person::screenOf(*m_form);
        const picture::Bitmap& picture = *m_form->Image1->picture();
        for (const picture::Rect& wheel :
            { picture::Rect { 172, 372, 228, 428 }, picture::Rect { 482, 372, 538, 428 } }) {
            for (int y = wheel.top; y < wheel.bottom; ++y)
                for (int x = wheel.left; x < wheel.right; ++x)
                    if (screen.pixel(place.left + x, place.top + y) != picture.pixel(x, y))
                        return false;
        }
        return true;
    };
    // Answered once the screen shows them, or after a while: a box left open would hold the test.
    bool shown = false;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    ErrorBoxAnswerer answerer(ErrorBoxAnswerer::Reply::Ok, [&] {
        shown = unit1::T >= 2 && wheelsShown();
        return shown || std::chrono::steady_clock::now() > giveUp;
    });
    clickAutobus("3", "");
    ASSERT_TRUE(answerer.waitUntilAnswered());
    EXPECT_TRUE(shown) << "the ticks drew the wheels while the box was open; the screen never showed them";
}

TEST_F(Wheels, ASecondAutobusKeepsTheTimersRhythm)
{
    // A long interval leaves a wide margin between a kept rhythm and a restarted one.
    const auto interval = std::chrono::milliseconds(1000);
    const int wait = 3 * static_cast<int>(interval.count());
    m_form->KolesaTimer->setInterval(static_cast<int>(interval.count()));
    clickAutobus("3", "2");
    ASSERT_TRUE(person::waitFor([] { return unit1::T == 1; }, wait));

    person::wait(static_cast<int>(interval.count()) / 2);
    clickAutobus("3", "2");
    EXPECT_EQ(unit1::T, 0);
    const auto clicked = std::chrono::steady_clock::now();
    ASSERT_TRUE(person::waitFor([] { return unit1::T == 1; }, wait));
    // Kept: the next tick comes about half an interval after the click; restarted, a whole one.
    EXPECT_LT(std::chrono::steady_clock::now() - clicked, interval * 3 / 4);
}

} // namespace
