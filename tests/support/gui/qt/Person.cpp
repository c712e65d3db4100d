// SPDX-License-Identifier: MIT

#include "tests/support/gui/Person.h"

#include "platform/qt/QtNative.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace person {

namespace {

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

Qt::KeyboardModifiers modifiersOf(Key key)
{
    if (key == Key::Backtab)
        return Qt::ShiftModifier;
    if (key == Key::KeypadEnter)
        return Qt::KeypadModifier;
    return Qt::NoModifier;
}

// Qt's 0xAARRGGBB pixels as the picture's 0x00BBGGRR colours.
picture::Bitmap bitmapOf(const QImage& image)
{
    picture::Bitmap bitmap(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            bitmap.setPixel(
                x, y, static_cast<picture::Color>(qRed(pixel) | (qGreen(pixel) << 8) | (qBlue(pixel) << 16)));
        }
    }
    return bitmap;
}

} // namespace

void type(platform::Edit& edit, std::string_view utf8)
{
    QWidget& widget = platform::widgetOf(edit);
    widget.setFocus();
    for (const QChar c : QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()))) {
        if (c.unicode() < 0x80)
            QTest::keyClick(&widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, &widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void clear(platform::Edit& edit)
{
    static_cast<QLineEdit&>(platform::widgetOf(edit)).clear();
}

void click(platform::Control& control)
{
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
    return bitmapOf(platform::widgetOf(control).grab().toImage());
}

picture::Bitmap screenOf(const platform::Form& form)
{
    QWidget& window = platform::windowOf(form);
    return bitmapOf(window.screen()->grabWindow(window.winId()).toImage());
}

picture::Color windowBackground(const platform::Form& form)
{
    const QColor colour = platform::windowOf(form).palette().color(QPalette::Window);
    return static_cast<picture::Color>(colour.red() | (colour.green() << 8) | (colour.blue() << 16));
}

bool hasScrollBars(const platform::Form& form)
{
    return !platform::windowOf(form).findChildren<QScrollBar*>().isEmpty();
}

} // namespace person
