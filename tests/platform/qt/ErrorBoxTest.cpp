// SPDX-License-Identifier: MIT

// The error box on Qt: every message in full, within the screen, and otherwise the toolkit's
// own box.

#include "tests/platform/ErrorBoundary.h"

#include "platform/Application.h"
#include "platform/ErrorReport.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

namespace {

struct ShownBox {
    bool insideTheScreen = false;
    QString text;
    QString shownText;
    bool everyLineFitsItsWidth = false;
    bool everyLineInView = false;
    QImage picture;
    QString copied;
};

ShownBox inspect(QMessageBox& box)
{
    ShownBox shown;
    shown.insideTheScreen = box.screen()->availableGeometry().contains(box.frameGeometry());
    shown.text = box.text();
    auto* display = box.findChild<QTextEdit*>();
    if (!display || !display->isVisible())
        return shown;
    shown.shownText = display->toPlainText();
    const int width = display->viewport()->width();
    shown.everyLineFitsItsWidth = true;
    for (QTextBlock block = display->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout& layout = *block.layout();
        for (int i = 0; i < layout.lineCount(); ++i)
            shown.everyLineFitsItsWidth &= layout.lineAt(i).naturalTextWidth() <= width;
    }
    shown.everyLineInView = display->document()->size().height() <= display->viewport()->height()
        || display->verticalScrollBar()->isVisible();
    shown.picture = box.grab().toImage();
    QTest::keyClick(box.focusWidget(), Qt::Key_C, Qt::ControlModifier);
    shown.copied = QGuiApplication::clipboard()->text();
    return shown;
}

ShownBox reportAndInspect(const std::string& message)
{
    ShownBox shown;
    // Inspected once it has the keyboard, as a person would copy its text.
    ErrorBoxAnswerer answerer(ErrorBoxAnswerer::Reply::Ok, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box->isActiveWindow())
            return false;
        shown = inspect(*box);
        return true;
    });
    platform::Application::instance().handleException(platform::Exception(message));
    EXPECT_TRUE(answerer.waitUntilAnswered());
    return shown;
}

TEST_F(ErrorBoundary, TheBoxShowsEveryMessageInFullWithinTheScreen)
{
    const std::string messages[] = {
        "\"" + std::string(255, '7') + "\" is an invalid integer",
        "\"" + std::string(300, 'x') + "\" is an invalid integer",
        "\"" + std::string(150, '1') + " " + std::string(150, '2') + "\" is an invalid integer",
        "\"" + std::string(32767, '9')
            + "\" is an invalid integer", // the longest text a box holds: it scrolls
    };
    for (const std::string& message : messages) {
        SCOPED_TRACE(message.size());
        const ShownBox shown = reportAndInspect(message);
        const QString text = QString::fromStdString(platform::errorReportText(message));
        // Compared as a whole: a difference would be printed character by character.
        EXPECT_TRUE(shown.text == text);
        EXPECT_TRUE(shown.shownText == text);
        EXPECT_TRUE(shown.insideTheScreen);
        EXPECT_TRUE(shown.everyLineFitsItsWidth);
        EXPECT_TRUE(shown.everyLineInView);
        EXPECT_TRUE(shown.copied == text);
    }
}

TEST_F(ErrorBoundary, AShortMessageLooksAsInTheToolkitsOwnBox)
{
    const std::string message = "\"abc\" is an invalid integer";
    const ShownBox shown = reportAndInspect(message);

    QMessageBox stock(QMessageBox::Critical,
        QString::fromStdString(platform::Application::instance().title()),
        QString::fromStdString(platform::errorReportText(message)), QMessageBox::Ok | QMessageBox::Cancel);
    stock.setTextFormat(Qt::PlainText);
    stock.setDefaultButton(QMessageBox::Ok);
    stock.show();
    stock.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&stock));
    const QImage expected = stock.grab().toImage();
    ASSERT_EQ(shown.picture.size(), expected.size());
    int differentPixels = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x)
            differentPixels += shown.picture.pixel(x, y) != expected.pixel(x, y) ? 1 : 0;
    }
    EXPECT_EQ(differentPixels, 0);
    EXPECT_EQ(shown.copied, shown.text);
}

} // namespace
