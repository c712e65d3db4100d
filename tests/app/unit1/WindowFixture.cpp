#include "WindowFixture.h"

#include "platform/StoredLayout.h"
#include "support/PictureDifferences.h"

#include <QTest>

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
    m_form->Edit1->setText(windows);
    m_form->Edit2->setText(faces);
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
    return support::pictureDifferences(*picture, referencePicture(reference));
}

std::filesystem::path referencePicture(const char* name)
{
    return std::filesystem::path(AUTOBUS_UNIT1_DATA) / (std::string(name) + ".png");
}
