// SPDX-License-Identifier: MIT

#include "tests/platform/ErrorBoundary.h"

#include "platform/Application.h"
#include "platform/ErrorReport.h"

#include <fstream>
#include <functional>
#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

TEST(ErrorReport, TheBoxTextEndsTheMessageWithOneFullStop)
{
    EXPECT_EQ(platform::errorReportText(""), "\n\n" + choices);
    EXPECT_EQ(
        platform::errorReportText("\"\" is an invalid integer"), "\"\" is an invalid integer.\n\n" + choices);
    EXPECT_EQ(platform::errorReportText("Done."), "Done.\n\n" + choices);
    EXPECT_EQ(platform::errorReportText("100%1 sure"), "100%1 sure.\n\n" + choices);
}

TEST_F(ErrorBoundary, AnErrorEndsTheHandlerThenTheBoxAsksAndOkGoesOn)
{
    ErrorBoxAnswerer answerer(ErrorBoxAnswerer::Reply::Ok);
    m_form->FailButton->click();
    // The box opens only once the handler has been left, from the event loop: a box opened
    // in the handler would have been answered in its own loop by now.
    EXPECT_FALSE(answerer.seen());

    ASSERT_TRUE(answerer.waitUntilAnswered());
    const SeenErrorBox& box = *answerer.seen();
    EXPECT_EQ(box.title, platform::Application::instance().title());
    EXPECT_EQ(box.text, "Something went wrong.\n\n" + choices);
    EXPECT_TRUE(box.errorIcon);
    EXPECT_EQ(box.buttons, (std::vector { SeenErrorBox::Button::Ok, SeenErrorBox::Button::Cancel }));
    EXPECT_EQ(box.defaultButton, SeenErrorBox::Button::Ok);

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
    for (int error = 0; error < 2; ++error) {
        ErrorBoxAnswerer answerer(
            ErrorBoxAnswerer::Reply::Ok, [] { return ErrorBoxAnswerer::boxHasTheKeyboard(); });
        m_form->FailButton->click();
        ASSERT_TRUE(answerer.waitUntilAnswered());
        EXPECT_EQ(answerer.seen()->focusedButton, SeenErrorBox::Button::Ok) << "error " << error;
    }
}

TEST_F(ErrorBoundary, TimersKeepTickingWhileTheBoxIsOpen)
{
    m_form->TestTimer->setActive(true);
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
    fs::remove(logFile());
    platform::Application::instance().debugLog().open(logFile().string());
    ErrorBoxAnswerer answerer(ErrorBoxAnswerer::Reply::Ok);
    m_form->FailButton->click();
    ASSERT_TRUE(answerer.waitUntilAnswered());

    const std::string log = logged();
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

#ifndef _WIN32
// The debug log breaking while the program runs: the error boxes go on showing every error.
// The ways it breaks here are those of Linux: a full disk, a removed folder, a reader gone.
TEST_F(ErrorBoundary, EveryErrorIsStillShownWhenTheDebugLogFails)
{
    platform::DebugLog& log = platform::Application::instance().debugLog();
    const fs::path folder = temporary() / "folder";
    int pipeEnds[2] = { -1, -1 };
    ASSERT_EQ(::pipe2(pipeEnds, O_CLOEXEC), 0);
    const struct {
        const char* fault;
        std::string file;
        std::function<void()> breakIt;
    } faults[] = {
        { "disk full", "/dev/full", [] {} },
        { "folder removed", (folder / "log.txt").string(), [&] { fs::remove_all(folder); } },
        { "reader gone", "/proc/self/fd/" + std::to_string(pipeEnds[1]), [&] { ::close(pipeEnds[0]); } },
    };
    fs::create_directories(folder);
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.fault);
        log.close();
        log.open(fault.file);
        ASSERT_TRUE(log.isOpen());
        fault.breakIt();
        for (int error = 0; error < 2; ++error) {
            ErrorBoxAnswerer answerer(ErrorBoxAnswerer::Reply::Ok);
            m_form->FailButton->click();
            ASSERT_TRUE(answerer.waitUntilAnswered());
            EXPECT_EQ(answerer.seen()->text, "Something went wrong.\n\n" + choices);
        }
    }
    log.close();
    ::close(pipeEnds[1]);
}
#endif

std::string replyName(const testing::TestParamInfo<ErrorBoxAnswerer::Reply>& info)
{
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
    EXPECT_EXIT(
        {
            platform::Application::instance().debugLog().open(log.string());
            ErrorBoxAnswerer answerer(GetParam());
            m_form->FailButton->click();
            answerer.waitUntilAnswered();
            std::exit(3); // not reached when the answer ends the program
        },
        testing::ExitedWithCode(0), "");
    std::string firstLine;
    std::getline(std::ifstream(log), firstLine); // closed before the file is removed
    EXPECT_EQ(firstLine, "TApplication.HandleException Something went wrong");
    fs::remove(log);
}

INSTANTIATE_TEST_SUITE_P(Answers, ErrorBoxKills,
    testing::Values(ErrorBoxAnswerer::Reply::Cancel, ErrorBoxAnswerer::Reply::Escape,
        ErrorBoxAnswerer::Reply::CloseButton),
    replyName);

} // namespace
