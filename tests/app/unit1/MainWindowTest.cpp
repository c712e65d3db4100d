// SPDX-License-Identifier: MIT

#include "tests/app/unit1/WindowFixture.h"

#include "platform/Application.h"

#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <cstdint>

namespace {

struct StoredControl {
    const char* name;
    const char* className;
    QRect geometry;
    const char* text;
};

// The stored layout, at the design font. Labels take the width of their captions and edit
// boxes the height of their font, so those sizes are checked against the font below.
const StoredControl storedControls[] = {
    { "Image1", "platform::Image", { 24, 16, 728, 508 }, nullptr },
    { "Button1", "QPushButton", { 792, 120, 144, 64 }, "Autobus" },
    { "Button2", "QPushButton", { 794, 456, 142, 67 }, "Zmaž" },
    { "Edit1", "QLineEdit", { 784, 32, 72, 23 }, "" },
    { "Label1", "QLabel", { 872, 40, 62, 15 }, "počet okien" },
    { "Edit2", "QLineEdit", { 784, 80, 74, 23 }, "" },
    { "Label2", "QLabel", { 873, 80, 77, 15 }, "počet tváričiek" },
};

QRect expectedGeometry(const StoredControl& stored, const QWidget& control)
{
    QRect geometry = stored.geometry;
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        geometry.setSize(label->sizeHint());
    if (const auto* edit = qobject_cast<const QLineEdit*>(&control))
        geometry.setHeight(edit->sizeHint().height());
    return geometry;
}

QString textOf(const QWidget& control)
{
    if (const auto* button = qobject_cast<const QPushButton*>(&control))
        return button->text();
    if (const auto* edit = qobject_cast<const QLineEdit*>(&control))
        return edit->text();
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    return {};
}

void expectStoredPlaces(const QWidget& form)
{
    for (const StoredControl& stored : storedControls) {
        SCOPED_TRACE(stored.name);
        const auto* control = form.findChild<QWidget*>(QString::fromLatin1(stored.name));
        ASSERT_NE(control, nullptr);
        EXPECT_STREQ(control->metaObject()->className(), stored.className);
        EXPECT_EQ(control->geometry(), expectedGeometry(stored, *control));
        if (stored.text) {
            EXPECT_EQ(textOf(*control), QString::fromUtf8(stored.text));
        }
    }
}

using MainWindow = WindowTest;

TEST_F(MainWindow, OpensAsStored)
{
    EXPECT_EQ(m_form->objectName(), "Form1");
    EXPECT_EQ(m_form->windowTitle(), "Form1");
    EXPECT_EQ(m_form->geometry(), QRect(296, 101, 986, 559));
    expectStoredPlaces(*m_form);
    EXPECT_EQ(QApplication::focusWidget(), m_form->Button1);
    EXPECT_EQ(m_form->KolesaTimer->interval(), 200);
    EXPECT_FALSE(m_form->KolesaTimer->isActive());
    EXPECT_FALSE(m_form->KolesaTimer->isVisible());
}

TEST_F(MainWindow, TabCyclesTheButtonsThenTheEditBoxes)
{
    const QWidget* expected[] = { m_form->Button2, m_form->Edit1, m_form->Edit2, m_form->Button1 };
    for (const QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
}

TEST_F(MainWindow, ThePictureAreaShowsTheWindowUntilTheFirstDrawing)
{
    EXPECT_EQ(m_form->Image1->picture(), nullptr);
    const QImage shown = m_form->grab().toImage();
    const QColor background = m_form->palette().color(QPalette::Window);
    for (const QPoint inside : { QPoint(24, 16), QPoint(400, 300), QPoint(751, 523) })
        EXPECT_EQ(shown.pixelColor(inside), background);
}

TEST_F(MainWindow, ResizingMovesNothingAndShowsNoScrollBars)
{
    for (const QSize size : { QSize(300, 200), QSize(1400, 900) }) {
        setClientSize(size.width(), size.height());
        EXPECT_EQ(m_form->size(), size);
        expectStoredPlaces(*m_form);
        EXPECT_TRUE(m_form->findChildren<QScrollBar*>().isEmpty());
    }
}

struct EnterKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

const EnterKey enterKeys[] = {
    { "Return", Qt::Key_Return, Qt::NoModifier },
    { "KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier },
};

TEST_F(MainWindow, ReturnAndKeypadEnterClickTheFocusedButton)
{
    for (const EnterKey& enter : enterKeys) {
        SCOPED_TRACE(enter.name);
        m_form->Edit1->setText(QStringLiteral("3"));
        m_form->Edit2->setText(QStringLiteral("2"));
        m_form->Button1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(m_form->Button1, enter.key, enter.modifiers);
        EXPECT_EQ(differencesFrom("bus-3-2"), "");
        EXPECT_TRUE(m_form->KolesaTimer->isActive());

        m_form->Button2->setFocus(Qt::TabFocusReason);
        QTest::keyClick(m_form->Button2, enter.key, enter.modifiers);
        EXPECT_EQ(differencesFrom("clear"), "");
    }
}

TEST_F(MainWindow, ReturnInAnEditBoxDoesNothing)
{
    for (const EnterKey& enter : enterKeys) {
        SCOPED_TRACE(enter.name);
        QTest::mouseClick(m_form->Edit1, Qt::LeftButton);
        QTest::keyClicks(m_form->Edit1, "3");
        QTest::keyClick(m_form->Edit1, enter.key, enter.modifiers);
        EXPECT_EQ(m_form->Image1->picture(), nullptr); // neither button ran
        EXPECT_EQ(QApplication::focusWidget(), m_form->Edit1);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    EXPECT_EQ(m_form->Edit1->text(), "33");
}

TEST_F(MainWindow, ThePictureIsShownPixelForPixel)
{
    clickZmaz();
    m_form->Image1->canvas().setBrushColor(0x0000FF);
    m_form->Image1->canvas().fillRect({ 10, 20, 13, 21 });
    const QImage shown = m_form->Image1->grab().toImage();
    EXPECT_EQ(shown.size(), QSize(728, 508));
    EXPECT_EQ(shown.pixelColor(9, 20), QColor(Qt::white));
    EXPECT_EQ(shown.pixelColor(10, 20), QColor(255, 0, 0));
    EXPECT_EQ(shown.pixelColor(12, 20), QColor(255, 0, 0));
    EXPECT_EQ(shown.pixelColor(13, 20), QColor(Qt::white));
    EXPECT_EQ(shown.pixelColor(10, 21), QColor(Qt::white));
}

// The screen is repainted only where each drawing step asked: after every tick it must still
// show the whole picture as it is.
TEST_F(MainWindow, TheScreenKeepsUpWithThePictureTickByTick)
{
    clickAutobus("3", "2");
    const QPoint corner = m_form->Image1->mapTo(m_form.get(), QPoint());
    for (int ticks = 1; ticks <= 4; ++ticks) {
        tick();
        QApplication::processEvents();
        const QImage screen = m_form->screen()->grabWindow(m_form->winId()).toImage();
        const picture::Bitmap& picture = *m_form->Image1->picture();
        // The bitmap's words are the screen's 0xFFRRGGBB pixels.
        const std::uint32_t* words = picture.words();
        int differing = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                differing += screen.pixel(corner + QPoint(x, y)) != *words++ ? 1 : 0;
        EXPECT_EQ(differing, 0) << "after tick " << ticks;
    }
}

TEST(Program, ClosingTheWindowWhileTheWheelsTurnEndsItWithExitCodeZero)
{
    EXPECT_EXIT(
        {
            platform::Application& application = platform::Application::instance();
            application.setFormsNeedStoredLayout(true);
            application.createForm(Form1);
            QTimer::singleShot(0, [] {
                Form1->Edit1->setText(QStringLiteral("3"));
                Form1->Edit2->setText(QStringLiteral("2"));
                Form1->Button1->click();
            });
            QTimer::singleShot(500, [] { Form1->close(); });
            const int exitCode = application.run();
            std::exit(unit1::T >= 1 ? exitCode : 3); // 3: the wheels never turned
        },
        testing::ExitedWithCode(0), "");
}

using ClearCommand = WindowTest;

TEST_F(ClearCommand, PaintsTheWholePictureWhiteAndLeavesPenAndTimer)
{
    clickZmaz();
    EXPECT_EQ(differencesFrom("clear"), "");
    const picture::Canvas& canvas = m_form->Image1->canvas();
    EXPECT_EQ(canvas.penColor(), 0x000000U);
    EXPECT_EQ(canvas.penWidth(), 1);
    EXPECT_EQ(canvas.brushColor(), 0xFFFFFFU);
    EXPECT_FALSE(m_form->KolesaTimer->isActive());
}

TEST_F(ClearCommand, InAShrunkWindowPaintsOnlyTheClientArea)
{
    setClientSize(500, 300);
    clickZmaz();
    EXPECT_EQ(differencesFrom("clear-shrunk"), "");
    // The picture keeps its size; enlarged again, the window shows the black rest.
    setClientSize(986, 559);
    const QImage shown = m_form->Image1->grab().toImage();
    EXPECT_EQ(shown.pixelColor(499, 299), QColor(Qt::white));
    EXPECT_EQ(shown.pixelColor(500, 299), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(499, 300), QColor(Qt::black));
}

} // namespace
