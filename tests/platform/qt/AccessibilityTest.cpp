// SPDX-License-Identifier: MIT

#include "tests/app/unit1/WindowFixture.h"
#include "tests/support/gui/ErrorBoxAnswerer.h"

#include "platform/qt/QtNative.h"

#include <QAccessible>
#include <QCoreApplication>

namespace {

QString accessibleText(const platform::Control* control, QAccessible::Text text)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&platform::widgetOf(*control));
    return accessible ? accessible->text(text) : QStringLiteral("<no accessible interface>");
}

QAccessible::Role accessibleRole(const platform::Control* control)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&platform::widgetOf(*control));
    return accessible ? accessible->role() : QAccessible::NoRole;
}

using Accessibility = WindowTest;

// The window is a frame with its caption as its name, and holds the controls and nothing else:
// the timer, which shows nothing, is no accessible object.
TEST_F(Accessibility, WindowIsAFrameNamedByItsCaptionHoldingItsControls)
{
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&platform::windowOf(*m_form));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Form1");
    QStringList children;
    for (int i = 0; i < window->childCount(); ++i)
        children << window->child(i)->object()->objectName();
    children.sort();
    EXPECT_EQ(children.join(' '), "Button1 Button2 Edit1 Edit2 Image1 Label1 Label2");
}

// A screen reader names each edit box by its label, each button by its caption, and the picture.
TEST_F(Accessibility, ControlsAreNamedByTheirLabelsAndCaptions)
{
    const struct {
        const platform::Control* control;
        QAccessible::Role role;
        const char* name;
    } controls[] = {
        { m_form->Edit1, QAccessible::EditableText, "počet okien" },
        { m_form->Edit2, QAccessible::EditableText, "počet tváričiek" },
        { m_form->Button1, QAccessible::Button, "Autobus" },
        { m_form->Button2, QAccessible::Button, "Zmaž" },
    };
    for (const auto& expected : controls) {
        SCOPED_TRACE(expected.control->name());
        EXPECT_EQ(accessibleRole(expected.control), expected.role);
        EXPECT_EQ(accessibleText(expected.control, QAccessible::Name), QString::fromUtf8(expected.name));
    }
    EXPECT_EQ(accessibleText(m_form->Image1, QAccessible::Name), "obrázok");
}

// The picture is an image, with the image interface giving the description of what is drawn.
TEST_F(Accessibility, PictureIsAnImageWithItsDescription)
{
    clickAutobus("3", "2");
    QAccessibleInterface* picture
        = QAccessible::queryAccessibleInterface(&platform::widgetOf(*m_form->Image1));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->role(), QAccessible::Graphic);
    QAccessibleImageInterface* image = picture->imageInterface();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(
        image->imageDescription(), QString::fromUtf8("Autobus na azúrovej oblohe: 3 okná, 2 tváričky."));
    EXPECT_EQ(image->imageSize(), QSize(728, 508));
    EXPECT_EQ(image->imagePosition(), platform::windowOf(*m_form).mapToGlobal(QPoint(24, 16)));
}

QAccessibleInterface* pictureNotice(const platform::Control* picture)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&platform::widgetOf(*picture));
    return accessible && accessible->childCount() == 1 ? accessible->child(0) : nullptr;
}

// A screen reader reads out a notification as it shows, though the picture has no focus: the
// picture's one child, which neither the keyboard nor the mouse reaches.
TEST_F(Accessibility, PictureHoldsANoticeOutOfTheWayOfKeyboardAndMouse)
{
    QAccessibleInterface* picture
        = QAccessible::queryAccessibleInterface(&platform::widgetOf(*m_form->Image1));
    QAccessibleInterface* notice = pictureNotice(m_form->Image1);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->role(), QAccessible::Notification);
    EXPECT_EQ(notice->parent(), picture);
    EXPECT_EQ(picture->indexOfChild(notice), 0);
    EXPECT_FALSE(notice->state().focusable);
    EXPECT_TRUE(notice->rect().isEmpty());
    const QPoint centre = picture->rect().center();
    EXPECT_EQ(picture->childAt(centre.x(), centre.y()), nullptr);
}

// The notice gets each command's last description once the command has ended; the description
// the picture starts with, before anything is drawn, is no news.
TEST_F(Accessibility, NoticeTellsWhatACommandDrewOnceItHasEnded)
{
    QAccessibleInterface* notice = pictureNotice(m_form->Image1);
    ASSERT_NE(notice, nullptr);
    const auto news = [notice] { return notice->text(QAccessible::Name).toStdString(); };
    QCoreApplication::processEvents();
    EXPECT_EQ(news(), "");
    EXPECT_TRUE(notice->state().invisible);

    clickAutobus("3", "2");
    EXPECT_EQ(news(), "") << "told while the command still runs";
    QCoreApplication::processEvents();
    EXPECT_EQ(news(), "Autobus na azúrovej oblohe: 3 okná, 2 tváričky.");
    EXPECT_FALSE(notice->state().invisible);

    clickZmaz();
    QCoreApplication::processEvents();
    EXPECT_EQ(news(), "Biely obrázok, točia sa na ňom dve kolesá.");
}

struct Counts {
    const char* windows;
    const char* faces;
    const char* description;
};

// The picture's description follows what "Autobus" drew: windows up to six, faces in the
// first windows only, the Slovak plural after each number, and no windows when a text is not
// a number.
TEST_F(Accessibility, PictureDescriptionTellsTheBusWindowsAndFaces)
{
    const Counts cases[] = {
        { "3", "2", "Autobus na azúrovej oblohe: 3 okná, 2 tváričky." },
        { "1", "1", "Autobus na azúrovej oblohe: 1 okno, 1 tvárička." },
        { "10", "9", "Autobus na azúrovej oblohe: 6 okien, 6 tváričiek." },
        { "5", "3", "Autobus na azúrovej oblohe: 5 okien, 3 tváričky." },
        { "4", "-1", "Autobus na azúrovej oblohe: 4 okná, 0 tváričiek." },
        { "-4", "2", "Autobus na azúrovej oblohe: 0 okien, 0 tváričiek." },
        { "2", "x", "Autobus na azúrovej oblohe: 0 okien, 0 tváričiek." },
        { "", "", "Autobus na azúrovej oblohe: 0 okien, 0 tváričiek." },
    };
    for (const Counts& counts : cases) {
        SCOPED_TRACE(std::string(counts.windows) + " / " + counts.faces);
        ErrorBoxAnswerer answerer(ErrorBoxAnswerer::Reply::Ok);
        clickAutobus(counts.windows, counts.faces);
        QCoreApplication::processEvents(); // a failed conversion's box opens and is answered here
        EXPECT_EQ(
            accessibleText(m_form->Image1, QAccessible::Description), QString::fromUtf8(counts.description));
    }
}

TEST_F(Accessibility, PictureDescriptionTellsNothingYetThenTheWhitePicture)
{
    EXPECT_EQ(accessibleText(m_form->Image1, QAccessible::Description), "Zatiaľ nie je nič nakreslené.");
    clickZmaz();
    EXPECT_EQ(accessibleText(m_form->Image1, QAccessible::Description), "Biely obrázok.");
    clickAutobus("3", "2");
    clickZmaz();
    // The wheel timer runs on after "Autobus": the wheels come back on the white picture.
    EXPECT_EQ(accessibleText(m_form->Image1, QAccessible::Description),
        "Biely obrázok, točia sa na ňom dve kolesá.");
}

} // namespace
