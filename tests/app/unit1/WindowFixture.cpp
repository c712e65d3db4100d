// SPDX-License-Identifier: MIT

#include "tests/app/unit1/WindowFixture.h"

#include "platform/StoredLayout.h"
#include "tests/support/PictureDifferences.h"
#include "tools/replay/Player.h"
#include "tools/replay/Script.h"

#include <QTest>

namespace {

// Key by key, letters beyond ASCII as a keyboard layout would send them.
void type(QLineEdit& edit, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(&edit, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// The steps of the script that made the reference picture, each with the box our canvas reports
// for it, so that a difference can name the drawing step it lies in.
std::vector<replay::DrawnStep> referenceSteps(const char* name)
{
    std::vector<replay::DrawnStep> steps;
    replay::Player player([&](const picture::Bitmap&, const replay::Command&) { steps = player.steps(); });
    player.keepSteps();
    player.play(replay::loadScript(std::filesystem::path(AUTOBUS_UNIT1_DATA) / (std::string(name) + ".txt")));
    return steps;
}

} // namespace

void WindowTest::SetUp()
{
    m_form = std::make_unique<TForm1>();
    platform::loadStoredLayout(*m_form, true);
    m_form->layoutLoaded();
    Form1 = m_form.get();
    m_form->show();
    m_form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_form.get()));
}

void WindowTest::TearDown()
{
    Form1 = nullptr;
    m_form.reset();
}

void WindowTest::clickAutobus(const QString& windows, const QString& faces)
{
    for (auto [edit, text] : { std::pair { m_form->Edit1, windows }, std::pair { m_form->Edit2, faces } }) {
        edit->clear();
        type(*edit, text);
    }
    QTest::mouseClick(m_form->Button1, Qt::LeftButton);
}

void WindowTest::clickZmaz()
{
    QTest::mouseClick(m_form->Button2, Qt::LeftButton);
}

void WindowTest::setClientSize(int width, int height)
{
    m_form->resize(width, height);
}

void WindowTest::tick()
{
    m_form->KolesaTimerTimer(m_form->KolesaTimer);
}

std::string WindowTest::differencesFrom(const char* reference) const
{
    const picture::Bitmap* picture = m_form->Image1->picture();
    if (!picture)
        return "no picture yet";
    return support::pictureDifferences(*picture, referencePicture(reference), referenceSteps(reference));
}

std::filesystem::path referencePicture(const char* name)
{
    return std::filesystem::path(AUTOBUS_UNIT1_DATA) / (std::string(name) + ".png");
}
