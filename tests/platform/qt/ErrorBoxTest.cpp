// SPDX-License-Identifier: MIT

// The error box on Qt: every message in full, within the screen, and otherwise the toolkit's
// own box.

#include "tests/platform/ErrorBoundary.h"

#include "platform/Application.h"
#include "platform/ErrorReport.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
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
    QStringList spoken; // the labels a screen reader reads as the box opens
};

void collectShowingLabels(QAccessibleInterface& accessible, QStringList& labels)
{
    if (accessible.state().invisible)
        return;
    if (accessible.role() == QAccessible::StaticText)
        labels << accessible.text(QAccessible::Name);
    for (int i = 0; i < accessible.childCount(); ++i)
        collectShowingLabels(*accessible.child(i), labels);
}

ShownBox inspect(QMessageBox& box)
{
    ShownBox shown;
    shown.insideTheScreen = box.screen()->availableGeometry().contains(box.frameGeometry());
    shown.text = box.text();
    collectShowingLabels(*QAccessible::queryAccessibleInterface(&box), shown.spoken);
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

// The box's one showing label is its whole text, as reported, whatever it shows: a screen
// reader reads it as the box opens.
TEST_F(ErrorBoundary, AScreenReaderReadsTheWholeTextAsTheBoxOpens)
{
    const std::string messages[] = {
        "\"abc\" is an invalid integer", "\"" + std::string(300, 'x') + "\" is an invalid integer",
        "\"\u05D0\u05D1 12\" is an invalid integer", // shown set apart, read as reported
    };
    for (const std::string& message : messages) {
        SCOPED_TRACE(message);
        const ShownBox shown = reportAndInspect(message);
        EXPECT_EQ(shown.spoken, QStringList { QString::fromStdString(platform::errorReportText(message)) });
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

// Whether the words are shown left to right as they are written: each character to the right
// of the one before it, in the line the document lays them out on.
bool readsAsWritten(const QTextDocument& document, const QString& words)
{
    const QTextCursor found = document.find(words);
    if (found.isNull())
        return false;
    const QTextBlock block = found.block();
    const QTextLayout& layout = *block.layout();
    const int start = found.selectionStart() - block.position();
    qreal previous = -1;
    for (int i = start; i < start + static_cast<int>(words.size()); ++i) {
        const QTextLine line = layout.lineForTextPosition(i);
        const qreal x = line.cursorToX(i) + line.y() * 100000; // later lines lie further on
        if (x <= previous)
            return false;
        previous = x;
    }
    return true;
}

// The report of a message, as a person reads it and copies it.
struct ReadBox {
    QString text;
    QString copied;
    QString shownText;
    bool wordsReadAsWritten = false;
};

ReadBox reportAndRead(const std::string& message)
{
    ReadBox read;
    ErrorBoxAnswerer answerer(ErrorBoxAnswerer::Reply::Ok, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box->isActiveWindow())
            return false;
        read.text = box->text();
        const QTextDocument& document = *box->findChild<QTextEdit*>()->document();
        read.shownText = document.toPlainText();
        read.wordsReadAsWritten = readsAsWritten(document, "\" is an invalid integer.")
            && readsAsWritten(document, "Press OK to ignore and risk data corruption.")
            && readsAsWritten(document, "Press Cancel to kill the program.");
        QTest::keyClick(box->focusWidget(), Qt::Key_C, Qt::ControlModifier);
        read.copied = QGuiApplication::clipboard()->text();
        return true;
    });
    platform::Application::instance().handleException(platform::Exception(message));
    EXPECT_TRUE(answerer.waitUntilAnswered());
    return read;
}

// Texts typed into a box, which the conversion's message quotes: direction controls and
// right-to-left letters in them turn none of the report's own words around. The box's text,
// copied with Ctrl+C, stays the report's text exactly, and the quoted text is all shown.
TEST_F(ErrorBoundary, TheQuotedTextTurnsNoneOfTheReportsWordsAround)
{
    const QString override = QChar(0x202E);
    const QString hebrew = QString::fromUtf8("\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D");
    const QString arabic = QString::fromUtf8("\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85");
    const QString texts[] = {
        override + "3", hebrew, arabic + " 12",
        QChar(0x202B) + hebrew + "\"" + override, // an embedding, a quote of its own
        QChar(0x2069) + override + "3", // would close the isolate that holds it
        QChar(0x2067) + hebrew, // an isolate it does not close
        override + "1\n" + override + "2", // a paragraph of its own
    };
    const auto isolates = QRegularExpression(QString::fromUtf8("[\u2068\u2069]"));
    for (const QString& typed : texts) {
        SCOPED_TRACE(typed.toStdString());
        const std::string message = "\"" + typed.toStdString() + "\" is an invalid integer";
        const ReadBox read = reportAndRead(message);
        const QString text = QString::fromStdString(platform::errorReportText(message));
        EXPECT_TRUE(read.text == text);
        EXPECT_TRUE(read.copied == text);
        EXPECT_TRUE(read.wordsReadAsWritten);
        EXPECT_TRUE(QString(read.shownText).remove(isolates) == QString(text).remove(isolates));
    }
}

} // namespace
