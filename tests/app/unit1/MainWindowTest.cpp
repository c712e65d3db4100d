// SPDX-License-Identifier: MIT

#include "tests/app/unit1/WindowFixture.h"

#include "platform/Application.h"
#include "tests/support/gui/Person.h"

#include <cstdint>
#include <cstdlib>

namespace {

// Checks the main window as a person meets it: stored layout, focus order, keys, picture area,
// resizing and the clearing command. The tests built on WindowTest each get a new window, whose
// controls expectStoredPlaces compares with the table storedControls, also after a resize.
// Drawings are judged by differencesFrom, which must return an empty text. Whatever presses
// Button1 also starts KolesaTimer, so those tests switch it off before comparing pixels, or a tick
// could change the picture under them. One test runs the whole application instead and is judged
// by its exit code.
struct StoredControl {
    const char* name;
    const char* kind;
    // Left, top, right and bottom, the last two exclusive: Image1 is 752 - 24 = 728 wide and 524 -
    // 16 = 508 high, the size ThePictureIsShownPixelForPixel expects.
    picture::Rect geometry;
    // nullptr means that no text is compared, while "" demands an empty box.
    const char* text;
};

// The stored layout, at the design font. Labels take the size of their captions and edit
// boxes the height of their font, so only their other sides are checked here.
const StoredControl storedControls[] = {
    { "Image1", "image", { 24, 16, 752, 524 }, nullptr },
    { "Button1", "button", { 792, 120, 936, 184 }, "Autobus" },
    { "Button2", "button", { 794, 456, 936, 523 }, "Zmaž" },
    { "Edit1", "edit", { 784, 32, 856, 55 }, "" },
    { "Label1", "label", { 872, 40, 934, 55 }, "počet okien" },
    { "Edit2", "edit", { 784, 80, 858, 103 }, "" },
    { "Label2", "label", { 873, 80, 950, 95 }, "počet tváričiek" },
};

// Gives nullptr both when no object has the name and when the object that has it is no Control, so
// the caller has to check before using the result.
const platform::Control* controlNamed(const platform::Form& form, const std::string& name)
{
    for (const auto& object : form.objects()) {
        if (object->name() == name)
            return dynamic_cast<const platform::Control*>(object.get());
    }
    return nullptr;
}

std::string kindOf(const platform::Control& control)
{
    if (dynamic_cast<const platform::Button*>(&control))
        return "button";
    if (dynamic_cast<const platform::Edit*>(&control))
        return "edit";
    if (dynamic_cast<const platform::Label*>(&control))
        return "label";
    if (dynamic_cast<const platform::Image*>(&control))
        return "image";
    // Matches no kind in storedControls, so a control of another class fails the comparison.
    return "unknown";
}

std::string textOf(const platform::Control& control)
{
    if (const auto* button = dynamic_cast<const platform::Button*>(&control))
        return button->text();
    if (const auto* edit = dynamic_cast<const platform::Edit*>(&control))
        return edit->text();
    if (const auto* label = dynamic_cast<const platform::Label*>(&control))
        return label->text();
    return {};
}

void expectStoredPlaces(const platform::Form& form)
{
    for (const StoredControl& stored : storedControls) {
        SCOPED_TRACE(stored.name);
        const platform::Control* control = controlNamed(form, stored.name);
        // Leaves only this function, not the test that called it: the controls after a missing one
        // go unchecked, but the caller carries on.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(kindOf(*control), stored.kind);
        const picture::Rect box = control->geometry();
        EXPECT_EQ(box.left, stored.geometry.left);
        EXPECT_EQ(box.top, stored.geometry.top);
        if (kindOf(*control) != "label") {
            EXPECT_EQ(box.right, stored.geometry.right);
        }
        if (kindOf(*control) == "button" || kindOf(*control) == "image") {
            EXPECT_EQ(box.bottom, stored.geometry.bottom);
        }
        // Catches a label or edit box that shrank to nothing, which the sides left out above would
        // not show.
        EXPECT_FALSE(box.isEmpty());
        if (stored.text) {
            EXPECT_EQ(textOf(*control), stored.text);
        }
    }
}

using MainWindow = WindowTest;

TEST_F(MainWindow, OpensAsStored)
{
    EXPECT_EQ(m_form->name(), "Form1");
    EXPECT_EQ(m_form->caption(), "Form1");
    // Left and top plus width and height, so right is 1282 and bottom 660.
    // InAShrunkWindowPaintsOnlyTheClientArea returns to the same 986 by 559.
    EXPECT_EQ(m_form->geometry(), (picture::Rect { 296, 101, 296 + 986, 101 + 559 }));
    expectStoredPlaces(*m_form);
    EXPECT_EQ(m_form->focusedControl(), m_form->Button1);
    EXPECT_EQ(m_form->KolesaTimer->interval(), 200);
    EXPECT_FALSE(m_form->KolesaTimer->isActive());
}

TEST_F(MainWindow, TabCyclesTheButtonsThenTheEditBoxes)
{
    // Button1 has the focus when the window opens, so the list starts with its successor and ends
    // with Button1 itself: the fourth Tab must close the circle.
    const platform::Control* expected[] = { m_form->Button2, m_form->Edit1, m_form->Edit2, m_form->Button1 };
    for (const platform::Control* next : expected) {
        person::press(*m_form->focusedControl(), person::Key::Tab);
        EXPECT_EQ(m_form->focusedControl(), next) << next->name();
    }
}

TEST_F(MainWindow, ThePictureAreaShowsTheWindowUntilTheFirstDrawing)
{
    // No picture exists before the first drawing. ReturnInAnEditBoxDoesNothing relies on this to
    // tell that no command ran.
    EXPECT_EQ(m_form->Image1->picture(), nullptr);
    const picture::Bitmap shown = person::shown(*m_form->Image1);
    const picture::Color background = person::windowBackground(*m_form);
    // The first and the last pixel of the 728 by 508 area, and one well inside it.
    for (const picture::Point inside : { picture::Point { 0, 0 }, { 376, 284 }, { 727, 507 } })
        EXPECT_EQ(shown.pixel(inside.x, inside.y), background);
}

TEST_F(MainWindow, ResizingMovesNothingAndShowsNoScrollBars)
{
    // Larger than the stored size, within the screen (Windows keeps a window within it).
    for (const auto& [width, height] : { std::pair { 300, 200 }, std::pair { 1200, 700 } }) {
        setClientSize(width, height);
        EXPECT_EQ(m_form->clientWidth(), width);
        EXPECT_EQ(m_form->clientHeight(), height);
        // At 300 by 200 both buttons, which start near x = 792, lie outside the client area and
        // must stay there.
        expectStoredPlaces(*m_form);
        EXPECT_FALSE(person::hasScrollBars(*m_form));
    }
}

const person::Key buttonKeys[] = { person::Key::Space, person::Key::Return, person::Key::KeypadEnter };

TEST_F(MainWindow, SpaceReturnAndKeypadEnterClickTheFocusedButton)
{
    for (const person::Key key : buttonKeys) {
        SCOPED_TRACE(static_cast<int>(key));
        m_form->Edit1->setText("3");
        m_form->Edit2->setText("2");
        m_form->Button1->setFocus();
        person::press(*m_form->Button1, key);
        // Each round switches the timer off again, so finding it on shows that this round's key
        // started it.
        EXPECT_TRUE(m_form->KolesaTimer->isActive());
        m_form->KolesaTimer->setActive(false); // only the key's drawing is compared
        EXPECT_EQ(differencesFrom("bus-3-2"), "");

        // Clearing also prepares the next round: a key that did nothing would leave the picture
        // white and fail against "bus-3-2".
        m_form->Button2->setFocus();
        person::press(*m_form->Button2, key);
        EXPECT_EQ(differencesFrom("clear"), "");
    }
}

TEST_F(MainWindow, ReturnInAnEditBoxDoesNothing)
{
    for (const person::Key key : { person::Key::Return, person::Key::KeypadEnter }) {
        SCOPED_TRACE(static_cast<int>(key));
        person::click(*m_form->Edit1);
        person::type(*m_form->Edit1, "3");
        person::press(*m_form->Edit1, key);
        // Lets anything the key may have queued run before its absence is checked.
        person::processEvents();
        EXPECT_EQ(m_form->Image1->picture(), nullptr); // neither button ran
        EXPECT_EQ(m_form->focusedControl(), m_form->Edit1);
    }
    // One "3" from each round: the second click did not replace the text, and neither key added to
    // it or removed it.
    EXPECT_EQ(m_form->Edit1->text(), "33");
}

TEST_F(MainWindow, ThePictureIsShownPixelForPixel)
{
    // Makes the picture and gives it a white ground, on which the three red pixels below stand
    // out.
    clickZmaz();
    m_form->Image1->canvas().setBrushColor(0x0000FF);
    // Right and bottom are exclusive, so only x = 10 to 12 in row 20 turn red. The white
    // neighbours checked at 9, 13 and row 21 would reveal any shift or scaling.
    m_form->Image1->canvas().fillRect({ 10, 20, 13, 21 });
    const picture::Bitmap shown = person::shown(*m_form->Image1);
    EXPECT_EQ(shown.width(), 728);
    EXPECT_EQ(shown.height(), 508);
    EXPECT_EQ(shown.pixel(9, 20), 0xFFFFFFU);
    EXPECT_EQ(shown.pixel(10, 20), 0x0000FFU);
    EXPECT_EQ(shown.pixel(12, 20), 0x0000FFU);
    EXPECT_EQ(shown.pixel(13, 20), 0xFFFFFFU);
    EXPECT_EQ(shown.pixel(10, 21), 0xFFFFFFU);
}

// The screen is repainted only where each drawing step asked: after every tick it must still
// show the whole picture as it is.
TEST_F(MainWindow, TheScreenKeepsUpWithThePictureTickByTick)
{
    clickAutobus("3", "2");
    m_form->KolesaTimer->setActive(false); // only the test's ticks draw between the grabs
    const picture::Rect place = m_form->Image1->geometry();
    for (int ticks = 1; ticks <= 4; ++ticks) {
        tick();
        person::processEvents();
        // The grab covers the form, so picture pixel (x, y) is looked up at (24 + x, 16 + y),
        // Image1's place.
        const picture::Bitmap screen = person::screenOf(*m_form);
        const picture::Bitmap& picture = *m_form->Image1->picture();
        int differing = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                differing += screen.pixel(place.left + x, place.top + y) != picture.pixel(x, y) ? 1 : 0;
        EXPECT_EQ(differing, 0) << "after tick " << ticks;
    }
}

TEST(Program, ClosingTheWindowWhileTheWheelsTurnEndsItWithExitCodeZero)
{
    // The block runs in a child process, so neither run() nor std::exit ends the test program
    // itself.
    EXPECT_EXIT(
        {
            platform::Application& application = platform::Application::instance();
            application.createForm(Form1);
            person::later(0, [] {
                // Runs from the event loop, after createForm has set Form1. The timer's interval
                // is 200, so the close at 500 leaves time for about two ticks.
                Form1->Edit1->setText("3");
                Form1->Edit2->setText("2");
                Form1->Button1->click();
            });
            person::later(500, [] { Form1->close(); });
            const int exitCode = application.run();
            std::exit(unit1::T >= 1 ? exitCode : 3); // 3: the wheels never turned
        },
        testing::ExitedWithCode(0), "");
}

using ClearCommand = WindowTest;

TEST_F(ClearCommand, PaintsTheWholePictureWhiteAndLeavesPenAndTimer)
{
    clickZmaz();
    EXPECT_EQ(differencesFrom("clear"), "");
    const picture::Canvas& canvas = m_form->Image1->canvas();
    EXPECT_EQ(canvas.penColor(), 0x000000U);
    EXPECT_EQ(canvas.penWidth(), 1);
    EXPECT_EQ(canvas.brushColor(), 0xFFFFFFU);
    EXPECT_FALSE(m_form->KolesaTimer->isActive());
}

TEST_F(ClearCommand, InAShrunkWindowPaintsOnlyTheClientArea)
{
    setClientSize(500, 300);
    clickZmaz();
    EXPECT_EQ(differencesFrom("clear-shrunk"), "");
    // The picture keeps its size; enlarged again, the window shows the black rest.
    setClientSize(986, 559);
    const picture::Bitmap shown = person::shown(*m_form->Image1);
    // The fill takes the client's width and height as picture coordinates without subtracting
    // Image1's place: the last white pixel is (499, 299), not (475, 283).
    EXPECT_EQ(shown.pixel(499, 299), 0xFFFFFFU);
    EXPECT_EQ(shown.pixel(500, 299), 0x000000U);
    EXPECT_EQ(shown.pixel(499, 300), 0x000000U);
}

} // namespace
