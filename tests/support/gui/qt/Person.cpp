// SPDX-License-Identifier: MIT

#include "tests/support/gui/Person.h"

#include "platform/qt/QtNative.h"

#include <QApplication>
#include <QLineEdit>
#include <QPaintEvent>
#include <QRegion>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace person {

namespace {

// Actions are turned into Qt test events sent straight to the widget behind a control, and waiting
// is done by running Qt's event loop. Pictures of controls and of the screen share one conversion
// into the bitmap's own format. Repaints are gathered by an event filter that adds up the regions
// of paint events, which the queries then test.
Qt::Key qtKey(Key key)
{
    switch (key) {
    case Key::Tab:
        return Qt::Key_Tab;
    case Key::Backtab:
        return Qt::Key_Backtab;
    case Key::Return:
        return Qt::Key_Return;
    case Key::KeypadEnter:
        return Qt::Key_Enter;
    case Key::Space:
        return Qt::Key_Space;
    case Key::Escape:
        return Qt::Key_Escape;
    }
    return Qt::Key_unknown;
}

// Backtab goes out with Shift and the keypad's Enter with the keypad flag, as the real keys would;
// the other keys need no modifier.
Qt::KeyboardModifiers modifiersOf(Key key)
{
    if (key == Key::Backtab)
        return Qt::ShiftModifier;
    if (key == Key::KeypadEnter)
        return Qt::KeypadModifier;
    return Qt::NoModifier;
}

picture::Bitmap bitmapOf(const QImage& image)
{
    // After the conversion each pixel is one 32-bit word. The row length is passed in words as
    // well, hence the division by 4: 40 bytes per line are 10 words.
    const QImage screen = image.convertToFormat(QImage::Format_RGB32);
    return picture::Bitmap::fromWords(reinterpret_cast<const std::uint32_t*>(screen.constBits()),
        screen.width(), screen.height(), static_cast<int>(screen.bytesPerLine() / 4));
}

} // namespace

void type(platform::Edit& edit, std::string_view utf8)
{
    QWidget& widget = platform::widgetOf(edit);
    widget.setFocus();
    // The loop goes by UTF-16 units, so a character beyond U+FFFF arrives as two events, one for
    // each surrogate.
    for (const QChar c : QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))) {
        if (c.unicode() < 0x80)
            QTest::keyClick(&widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, &widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void clear(platform::Edit& edit)
{
    // The cast is unchecked and relies on the widget of an Edit being a QLineEdit.
    static_cast<QLineEdit&>(platform::widgetOf(edit)).clear();
}

void click(platform::Control& control)
{
    // Without a position QTest clicks the centre of the widget.
    QTest::mouseClick(&platform::widgetOf(control), Qt::LeftButton);
}

void press(platform::Control& control, Key key)
{
    QTest::keyClick(&platform::widgetOf(control), qtKey(key), modifiersOf(key));
}

bool waitFor(const std::function<bool()>& condition, int milliseconds)
{
    return QTest::qWaitFor(condition, milliseconds);
}

void wait(int milliseconds)
{
    QTest::qWait(milliseconds);
}

void processEvents()
{
    QCoreApplication::processEvents();
}

void later(int milliseconds, std::function<void()> action)
{
    // With the application as context, the action is dropped if the application goes before the
    // time is up.
    QTimer::singleShot(milliseconds, qApp, std::move(action));
}

bool showActive(platform::Form& form)
{
    QWidget& window = platform::windowOf(form);
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

picture::Bitmap shown(const platform::Control& control)
{
    // grab() has the widget paint itself into a pixmap, so windows lying over it do not show,
    // unlike in screenOf().
    return bitmapOf(platform::widgetOf(control).grab().toImage());
}

picture::Bitmap screenOf(const platform::Form& form)
{
    QWidget& window = platform::windowOf(form);
    return bitmapOf(window.screen()->grabWindow(window.winId()).toImage());
}

picture::Color windowBackground(const platform::Form& form)
{
    return picture::Bitmap::color(platform::windowOf(form).palette().color(QPalette::Window).rgb());
}

bool hasScrollBars(const platform::Form& form)
{
    // The search takes in children at every depth, and a scroll bar counts even while it is
    // hidden.
    return !platform::windowOf(form).findChildren<QScrollBar*>().isEmpty();
}

// Collects the regions of the control's paint events.
struct RepaintWatch::Native : QObject {
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            repainted += static_cast<QPaintEvent*>(event)->region();
        // False lets the event go on to the control, which still paints as usual.
        return false;
    }
    QRegion repainted;
};

RepaintWatch::RepaintWatch(const platform::Control& control)
    : m_native(std::make_unique<Native>())
{
    platform::widgetOf(control).installEventFilter(m_native.get());
}

// Destroying the Native, a QObject, also takes it off the control as an event filter.
RepaintWatch::~RepaintWatch() = default;

bool RepaintWatch::any() const
{
    return !m_native->repainted.isEmpty();
}

bool RepaintWatch::repainted(int x, int y) const
{
    return m_native->repainted.contains(QPoint(x, y));
}

bool RepaintWatch::onlyWithin(const std::vector<picture::Rect>& boxes) const
{
    // Every box is cut out of a copy, and what is left was repainted outside them. With columns 0
    // to 9 repainted and a box over 0 to 4, columns 5 to 9 remain and the answer is false. If
    // nothing was repainted the answer is true.
    QRegion beyond = m_native->repainted;
    for (const picture::Rect& box : boxes)
        beyond -= platform::toQRect(box);
    return beyond.isEmpty();
}

} // namespace person
