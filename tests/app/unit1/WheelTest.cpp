// SPDX-License-Identifier: MIT

#include "tests/app/unit1/WindowFixture.h"
#include "tests/support/gui/ErrorBoxAnswerer.h"

#include <QElapsedTimer>
#include <QPaintEvent>
#include <QTest>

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

// Collects what the picture control is asked to repaint.
class RepaintSpy : public QObject {
public:
    explicit RepaintSpy(QWidget& widget) { widget.installEventFilter(this); }
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            repainted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
    QRegion repainted;
};

TEST_F(Wheels, ATickRepaintsOnlyTheWheels)
{
    clickAutobus("3", "2");
    m_form->KolesaTimer->setActive(false);
    QTest::qWait(20); // the scene's own repaint
    RepaintSpy spy(*m_form->Image1);
    tick();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !spy.repainted.isEmpty(); }));
    // The discs with the width-2 pen reach one pixel left of and above their boxes.
    const QRegion wheels = QRegion(174, 374, 52, 52) + QRegion(484, 374, 52, 52);
    EXPECT_EQ(spy.repainted - wheels, QRegion());
    EXPECT_TRUE(spy.repainted.contains(QPoint(200, 400)));
}

TEST_F(Wheels, TurnWhileTheErrorBoxIsOpen)
{
    ErrorBoxAnswerer answerer(ErrorBoxAnswerer::Reply::Ok, [] { return unit1::T >= 2; });
    clickAutobus("", "");
    ASSERT_TRUE(answerer.waitUntilAnswered());
    EXPECT_GE(unit1::T, 2);
}

TEST_F(Wheels, ASecondAutobusKeepsTheTimersRhythm)
{
    // A long interval leaves a wide margin between a kept rhythm and a restarted one.
    const int interval = 1000;
    m_form->KolesaTimer->setInterval(interval);
    QElapsedTimer clock;
    qint64 lastTick = -1;
    QObject::connect(
        m_form->KolesaTimer, &platform::Timer::timeout, m_form.get(), [&] { lastTick = clock.elapsed(); });
    clock.start();
    clickAutobus("3", "2");
    ASSERT_TRUE(QTest::qWaitFor([&] { return lastTick >= 0; }, 3 * interval));
    const qint64 firstTick = lastTick;

    QTest::qWait(interval / 2);
    clickAutobus("3", "2");
    EXPECT_EQ(unit1::T, 0);
    const qint64 clicked = clock.elapsed();
    ASSERT_TRUE(QTest::qWaitFor([&] { return lastTick > firstTick; }, 3 * interval));
    // Kept: the next tick comes about half an interval after the click; restarted, a whole one.
    EXPECT_LT(lastTick - clicked, interval * 3 / 4);
    EXPECT_EQ(unit1::T, 1); // that tick drew the even spokes and counted
}

} // namespace
