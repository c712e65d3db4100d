// SPDX-License-Identifier: MIT

#include "tests/platform/TestForms.h"
#include "tests/support/gui/ErrorBoxAnswerer.h"

#include "platform/Application.h"
#include "platform/ErrorReport.h"
#include "platform/StoredLayout.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Follows an error from the handler or call that raises it to the box the user sees, the debug log
// and the program's end. A test first sets up an answerer, then causes the error, and then waits
// while the event loop opens the box and the answerer replies; what the box showed is checked
// after that. The form is new for each test, but the application, its debug log and the clipboard
// are shared by the whole process. This text ends every report, so the expected texts are built
// from it.
const std::string choices = "Press OK to ignore and risk data corruption.\nPress Cancel to kill the program.";

TEST(ErrorReport, TheBoxTextEndsTheMessageWithOneFullStop)
{
    // A message that is empty gets no full stop, and one that ends in a full stop gets no second
    // one.
    EXPECT_EQ(platform::errorReportText(""), "\n\n" + choices);
    EXPECT_EQ(platform::errorReportText("\"\" is an invalid integer"), "\"\" is an invalid integer.\n\n" + choices);
    EXPECT_EQ(platform::errorReportText("Done."), "Done.\n\n" + choices);
    // %1 is what QString::arg replaces, so it must come through as plain text.
    EXPECT_EQ(platform::errorReportText("100%1 sure"), "100%1 sure.\n\n" + choices);
}

class ErrorBoundary : public testing::Test {
protected:
    // Runs before each test on a fixture object of its own, so clicks and ticks counted by one
    // test don't carry over to the next.
    void SetUp() override
    {
        m_form = platform::formFromStoredLayout<TTestForm>(true);
        m_form->show();
    }

    static std::string logged()
    {
        // A file that can't be opened gives an empty string, which the checks then report as a
        // missing line.
        std::ifstream in(logFile());
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The process id keeps test processes that run side by side out of each other's log, while
    // each call within one process gives the same path.
    static fs::path logFile()
    {
        return fs::temp_directory_path() / ("errorreport-" + std::to_string(::getpid()) + ".log");
    }

    std::unique_ptr<TTestForm> m_form;
};

TEST_F(ErrorBoundary, AnErrorEndsTheHandlerThenTheBoxAsksAndOkGoesOn)
{
    // Has to exist before the click, so that it is ready when the event loop opens the box.
    ErrorBoxAnswerer answerer(ErrorBoxAnswerer::Reply::Ok);
    m_form->FailButton->click();
    // The box opens only once the handler has been left, from the event loop.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // The event loop runs in this wait, and so the box opens here. It must stop the test on
    // failure, as seen() is dereferenced next.
    ASSERT_TRUE(answerer.waitUntilAnswered());
    const SeenErrorBox& box = *answerer.seen();
    EXPECT_EQ(box.title, platform::Application::instance().title());
    EXPECT_EQ(box.text, "Something went wrong.\n\n" + choices);
    EXPECT_TRUE(box.errorIcon);
    EXPECT_EQ(box.buttons, (std::vector { SeenErrorBox::Button::Ok, SeenErrorBox::Button::Cancel }));
    EXPECT_EQ(box.defaultButton, SeenErrorBox::Button::Ok);

    // The program goes on after OK: another handler still runs, and one click counts as one.
    m_form->CountButton->click();
    EXPECT_EQ(m_form->clicks, 1);
}

// The one box serves every error: each time it has the keyboard, Enter means OK, however the
// last one was answered.
TEST_F(ErrorBoundary, EveryBoxOpensWithTheFocusOnOk)
{
    {
        // Answered before the box has the keyboard, as a quick click may.
        ErrorBoxAnswerer quick(ErrorBoxAnswerer::Reply::Ok);
        m_form->FailButton->click();
        ASSERT_TRUE(quick.waitUntilAnswered());
    }
    // The first round follows a box answered before it had the keyboard, the second one that was
    // answered with it.
    for (int error = 0; error < 2; ++error) {
        // The reply is held back until the condition is true, so the focused button is read from a
        // box that has the keyboard.
        ErrorBoxAnswerer answerer(
            ErrorBoxAnswerer::Reply::Ok, [] { return QApplication::activeModalWidget()->isActiveWindow(); });
        m_form->FailButton->click();
        ASSERT_TRUE(answerer.waitUntilAnswered());
        EXPECT_EQ(answerer.seen()->focusedButton, SeenErrorBox::Button::Ok) << "error " << error;
    }
}

TEST_F(ErrorBoundary, TimersKeepTickingWhileTheBoxIsOpen)
{
    m_form->TestTimer->setActive(true);
    // -1 means the box hasn't been looked at yet. The first look stores the count and later ones
    // compare with it: opened at 5 ticks, the box is answered at 8. If the timer stood still, the
    // condition would stay false and the wait would fail.
    int ticksWhenOpened = -1;
    ErrorBoxAnswerer answerer(ErrorBoxAnswerer::Reply::Ok, [&] {
        if (ticksWhenOpened < 0)
            ticksWhenOpened = m_form->ticks;
        return m_form->ticks >= ticksWhenOpened + 3;
    });
    m_form->FailButton->click();
    ASSERT_TRUE(answerer.waitUntilAnswered());
    EXPECT_GE(m_form->ticks, ticksWhenOpened + 3);
}

TEST_F(ErrorBoundary, TheDebugLogGetsTheLineAndWhereTheErrorWasRaised)
{
    // A file left under the same process id must go, since the line is looked for at the very
    // start of the log.
    fs::remove(logFile());
    platform::Application::instance().debugLog().open(logFile().string());
    ErrorBoxAnswerer answerer(ErrorBoxAnswerer::Reply::Ok);
    m_form->FailButton->click();
    ASSERT_TRUE(answerer.waitUntilAnswered());

    const std::string log = logged();
    // rfind with position 0 can match only at the start, so this asks whether the log begins with
    // the line.
    EXPECT_EQ(log.rfind("TApplication.HandleException Something went wrong\n", 0), 0U) << log;
    EXPECT_NE(log.find("TTestForm::FailButtonClick"), std::string::npos) << log;
}

TEST_F(ErrorBoundary, AnyStandardErrorIsReportedWithItsMessage)
{
    ErrorBoxAnswerer answerer(ErrorBoxAnswerer::Reply::Ok);
    m_form->StdFailButton->click();
    ASSERT_TRUE(answerer.waitUntilAnswered());
    EXPECT_EQ(answerer.seen()->text, "index 7 is out of range.\n\n" + choices);
}

// The debug log breaking while the program runs: the error boxes go on showing every error.
TEST_F(ErrorBoundary, EveryErrorIsStillShownWhenTheDebugLogFails)
{
    platform::DebugLog& log = platform::Application::instance().debugLog();
    const fs::path folder = fs::temp_directory_path() / ("errorreport-folder-" + std::to_string(::getpid()));
    int pipeEnds[2] = { -1, -1 };
    // The read end stays open until its case breaks it, so that the log can first be opened on a
    // working pipe.
    ASSERT_EQ(::pipe2(pipeEnds, O_CLOEXEC), 0);
    // Each log file opens normally and is broken afterwards by breakIt. /dev/full needs no such
    // step, as it accepts the open and refuses every write. The path under /proc/self/fd opens the
    // pipe's write end once more, and writing to it fails once the read end is closed.
    const struct {
        const char* fault;
        std::string file;
        std::function<void()> breakIt;
    } faults[] = {
        { "disk full", "/dev/full", [] {} },
        { "folder removed", (folder / "log.txt").string(), [&] { fs::remove_all(folder); } },
        { "reader gone", "/proc/self/fd/" + std::to_string(pipeEnds[1]), [&] { ::close(pipeEnds[0]); } },
    };
    // Needed before the loop, as the second case opens its log in this folder.
    fs::create_directories(folder);
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.fault);
        log.close();
        log.open(fault.file);
        ASSERT_TRUE(log.isOpen());
        // Comes after the check that the log is open: the fault must strike a log in use, not one
        // that failed to open.
        fault.breakIt();
        // The first error meets the fresh fault, the second a log that has already been through
        // it.
        for (int error = 0; error < 2; ++error) {
            ErrorBoxAnswerer answerer(ErrorBoxAnswerer::Reply::Ok);
            m_form->FailButton->click();
            ASSERT_TRUE(answerer.waitUntilAnswered());
            EXPECT_EQ(answerer.seen()->text, "Something went wrong.\n\n" + choices);
        }
    }
    // The application keeps its log beyond this test, so later errors would otherwise still go to
    // the last broken file.
    log.close();
    ::close(pipeEnds[1]);
}

// What the open error box showed, and how it compares with a stock box of the same text.
struct ShownBox {
    bool insideTheScreen = false;
    QString text;
    QString shownText;
    // This and the fields below keep their defaults when the box has no visible text display, so
    // the tests that expect more fail.
    bool everyLineFitsItsWidth = false;
    bool everyLineInView = false;
    QImage picture;
    QString copied;
};

ShownBox inspect(QMessageBox& box)
{
    ShownBox shown;
    // The frame counts too, title bar included, and the available area leaves out space the
    // desktop reserves, such as panels.
    shown.insideTheScreen = box.screen()->availableGeometry().contains(box.frameGeometry());
    shown.text = box.text();
    auto* display = box.findChild<QTextEdit*>();
    if (!display || !display->isVisible())
        return shown;
    shown.shownText = display->toPlainText();
    // The viewport is the area left for text, without the display's frame and scroll bar.
    const int width = display->viewport()->width();
    // Starts as true because the loop can only clear it: one line that is too wide is enough.
    shown.everyLineFitsItsWidth = true;
    // A block is a paragraph, and its layout holds the lines it was wrapped into.
    for (QTextBlock block = display->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout& layout = *block.layout();
        for (int i = 0; i < layout.lineCount(); ++i)
            shown.everyLineFitsItsWidth &= layout.lineAt(i).naturalTextWidth() <= width;
    }
    // Either the whole text fits the height, or a scroll bar lets the reader reach the rest.
    shown.everyLineInView = display->document()->size().height() <= display->viewport()->height()
        || display->verticalScrollBar()->isVisible();
    shown.picture = box.grab().toImage();
    // Sent to the widget that has the focus, not to the text display, so copying must work from
    // where the keyboard stands when the box opens.
    QTest::keyClick(box.focusWidget(), Qt::Key_C, Qt::ControlModifier);
    shown.copied = QGuiApplication::clipboard()->text();
    return shown;
}

// Hands the message straight to the application, so that any text can be tried without a button
// that throws it. The lambda is asked again while it returns false. If the box is never answered,
// the failure is recorded and the result may still hold its defaults.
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
    // A run without spaces can't be wrapped between words, so its lines must break inside it; the
    // third message has one place to wrap.
    const std::string messages[] = {
        "\"" + std::string(255, '7') + "\" is an invalid integer",
        "\"" + std::string(300, 'x') + "\" is an invalid integer",
        "\"" + std::string(150, '1') + " " + std::string(150, '2') + "\" is an invalid integer",
        "\"" + std::string(32767, '9')
            + "\" is an invalid integer", // the longest text a box holds: it scrolls
    };
    for (const std::string& message : messages) {
        // The length names the case, as the last message has over 32,000 characters.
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
    // By default the box guesses whether a text is rich text, which could change how it looks.
    stock.setTextFormat(Qt::PlainText);
    stock.setDefaultButton(QMessageBox::Ok);
    stock.show();
    stock.activateWindow();
    // The reported box was pictured while active, and an inactive window may be drawn differently.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&stock));
    const QImage expected = stock.grab().toImage();
    // Must hold before the loop, which reads both pictures at the same coordinates.
    ASSERT_EQ(shown.picture.size(), expected.size());
    int differentPixels = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x)
            differentPixels += shown.picture.pixel(x, y) != expected.pixel(x, y) ? 1 : 0;
    }
    EXPECT_EQ(differentPixels, 0);
    EXPECT_EQ(shown.copied, shown.text);
}

std::string replyName(const testing::TestParamInfo<ErrorBoxAnswerer::Reply>& info)
{
    // Indexed by the reply's numeric value, so the order must follow the enum. Ok keeps its place
    // though no case here uses it.
    const char* names[] = { "Ok", "Cancel", "Escape", "CloseButton" };
    return names[static_cast<int>(info.param)];
}

class ErrorBoxKills : public ErrorBoundary, public testing::WithParamInterface<ErrorBoxAnswerer::Reply> { };

TEST_P(ErrorBoxKills, TheProgramAtOnceWithExitCodeZero)
{
    // Named alike in the child, which runs this test afresh in a process of its own.
    const fs::path log = fs::temp_directory_path()
        / ("autobus-errorreport-kill-" + std::to_string(static_cast<int>(GetParam())) + ".log");
    fs::remove(log);
    // The block runs in a child process, which opens the log itself. If the answer doesn't end the
    // program, the child exits with 3 and the check for 0 fails.
    EXPECT_EXIT(
        {
            platform::Application::instance().debugLog().open(log.string());
            ErrorBoxAnswerer answerer(GetParam());
            m_form->FailButton->click();
            answerer.waitUntilAnswered();
            std::exit(3); // not reached when the answer ends the program
        },
        testing::ExitedWithCode(0), "");
    // The parent reads what the child wrote before it ended. getline drops the line break, so the
    // expected line has none.
    std::ifstream in(log);
    std::string firstLine;
    std::getline(in, firstLine);
    EXPECT_EQ(firstLine, "TApplication.HandleException Something went wrong");
    fs::remove(log);
}

// Ok is left out because the program goes on after it.
INSTANTIATE_TEST_SUITE_P(Answers, ErrorBoxKills,
    testing::Values(ErrorBoxAnswerer::Reply::Cancel, ErrorBoxAnswerer::Reply::Escape,
        ErrorBoxAnswerer::Reply::CloseButton),
    replyName);

} // namespace
