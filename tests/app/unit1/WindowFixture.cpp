// SPDX-License-Identifier: MIT

#include "tests/app/unit1/WindowFixture.h"

#include "platform/Application.h"
#include "platform/StoredLayout.h"
#include "tests/support/PictureDifferences.h"
#include "tools/replay/Player.h"
#include "tools/replay/Script.h"

#include "tests/support/gui/Person.h"

namespace {

// The steps of the script that made the reference picture, each with the box our canvas reports
// for it, so that a difference can name the drawing step it lies in.
std::vector<replay::DrawnStep> referenceSteps(const char* name)
{
    std::vector<replay::DrawnStep> steps;
    // The callback reads player itself, so it may run only once player is constructed, as it is
    // during play(). Each call overwrites steps, and the last one stands.
    replay::Player player([&](const picture::Bitmap&, const replay::Command&) { steps = player.steps(); });
    player.keepSteps();
    player.play(replay::loadScript(std::filesystem::path(AUTOBUS_UNIT1_DATA) / (std::string(name) + ".txt")));
    return steps;
}

} // namespace

void WindowTest::SetUp()
{
    m_form = platform::formFromStoredLayout<TForm1>(platform::Application::instance());
    // The global only borrows the form that m_form owns, so TearDown clears it before the form
    // goes and it never dangles.
    Form1 = m_form.get();
    // A fatal failure here makes GoogleTest skip the test's body.
    ASSERT_TRUE(person::showActive(*m_form));
}

void WindowTest::TearDown()
{
    Form1 = nullptr;
    m_form.reset();
}

void WindowTest::clickAutobus(const std::string& windows, const std::string& faces)
{
    for (auto [edit, text] : { std::pair { m_form->Edit1, windows }, std::pair { m_form->Edit2, faces } }) {
        // Typing adds to what is there, so a second run in the same test needs empty boxes.
        person::clear(*edit);
        person::type(*edit, text);
    }
    person::click(*m_form->Button1);
}

void WindowTest::clickZmaz()
{
    person::click(*m_form->Button2);
}

void WindowTest::setClientSize(int width, int height)
{
    m_form->setClientSize(width, height);
}

void WindowTest::tick()
{
    // Calls the handler directly, so it works with the timer off and needs no waiting.
    m_form->KolesaTimerTimer(m_form->KolesaTimer);
}

std::string WindowTest::differencesFrom(const char* reference) const
{
    const picture::Bitmap* picture = m_form->Image1->picture();
    // Any text but "" counts as a difference, so a missing picture fails the test.
    if (!picture)
        return "no picture yet";
    return support::pictureDifferences(*picture, referencePicture(reference), referenceSteps(reference));
}

std::filesystem::path referencePicture(const char* name)
{
    return std::filesystem::path(AUTOBUS_UNIT1_DATA) / (std::string(name) + ".png");
}
