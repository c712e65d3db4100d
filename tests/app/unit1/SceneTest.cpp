// SPDX-License-Identifier: MIT

#include "tests/app/unit1/WindowFixture.h"
#include "tests/support/gui/ErrorBoxAnswerer.h"

#include "tests/support/gui/Person.h"

#include <algorithm>
#include <variant>

namespace {

// One thing a person does to the window.
struct Autobus {
    const char* windows;
    const char* faces;
};
struct Tick { };
struct Zmaz { };
struct ClientSize {
    int width;
    int height;
};
using Step = std::variant<Autobus, Tick, Zmaz, ClientSize>;

struct Scene {
    const char* picture; // the reference picture of the steps, made from a script of the same drawing
    std::vector<Step> steps;
};

void PrintTo(const Scene& scene, std::ostream* out)
{
    *out << scene.picture;
}

const Scene scenes[] = {
    { "bus-3-2", { Autobus { "3", "2" } } },
    { "bus-10-10", { Autobus { "10", "10" } } },
    { "bus-0-2", { Autobus { "0", "2" } } },
    { "bus-minus4-2", { Autobus { "-4", "2" } } },
    { "bus-2-5", { Autobus { "2", "5" } } },
    { "bus-3-0", { Autobus { "3", "0" } } },
    { "bus-3-minus2", { Autobus { "3", "-2" } } },
    { "bus-empty-empty", { Autobus { "", "" } } },
    { "bus-3-x", { Autobus { "3", "x" } } },
    { "bus-3-2-shrunk", { ClientSize { 500, 300 }, Autobus { "3", "2" } } },
    { "bus-3-2-tick", { Autobus { "3", "2" }, Tick {} } },
    { "bus-3-2-tick-tick", { Autobus { "3", "2" }, Tick {}, Tick {} } },
    { "bus-3-2-tick-tick-tick", { Autobus { "3", "2" }, Tick {}, Tick {}, Tick {} } },
    { "bus-3-2-tick-bus-3-2", { Autobus { "3", "2" }, Tick {}, Autobus { "3", "2" } } },
    { "bus-3-2-tick-shrunk-bus-3-2",
        { Autobus { "3", "2" }, Tick {}, ClientSize { 500, 300 }, Autobus { "3", "2" } } },
    { "clear", { Zmaz {} } },
    { "clear-shrunk", { ClientSize { 500, 300 }, Zmaz {} } },
    { "bus-3-2-tick-clear-tick", { Autobus { "3", "2" }, Tick {}, Zmaz {}, Tick {} } },
};

using ScenePictureFailure = WindowTest;

class ScenePicture : public WindowTest, public testing::WithParamInterface<Scene> {
protected:
    void perform(const Step& step)
    {
        if (const auto* autobus = std::get_if<Autobus>(&step)) {
            ErrorBoxAnswerer answerer(ErrorBoxAnswerer::Reply::Ok);
            clickAutobus(autobus->windows, autobus->faces);
            // The ticks of these pictures are the steps' own, not the clock's.
            m_form->KolesaTimer->setActive(false);
            person::processEvents(); // a failed conversion's box opens and is answered here
        } else if (std::holds_alternative<Tick>(step)) {
            tick();
        } else if (std::holds_alternative<Zmaz>(step)) {
            clickZmaz();
        } else if (const auto* size = std::get_if<ClientSize>(&step)) {
            setClientSize(size->width, size->height);
        }
    }
};

TEST_P(ScenePicture, IsTheReferencePicture)
{
    for (const Step& step : GetParam().steps)
        perform(step);
    EXPECT_EQ(differencesFrom(GetParam().picture), "");
}

INSTANTIATE_TEST_SUITE_P(Scenes, ScenePicture, testing::ValuesIn(scenes), [](const auto& info) {
    std::string name = info.param.picture;
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
});

// Compared on purpose with the picture after one tick, whose wheels are missing here: the first
// differing pixel is the top of the left wheel's width-2 outline, one row above its box, which
// the tick's first ellipse drew (its spokes lie further right).
TEST_F(ScenePictureFailure, NamesTheFirstDifferingPixelAndTheScriptLineThatDrewThere)
{
    clickAutobus("3", "2");
    m_form->KolesaTimer->setActive(false);
    const std::string message = differencesFrom("bus-3-2-tick");
    for (const char* part :
        { "bus-3-2-tick.png: ", " pixels differ, first at (194,374) ours 0x0000FF reference 0x000000, ",
            "; the last step whose change box holds it: line 76 \"ellipse 175 375 225 425\"" })
        EXPECT_NE(message.find(part), std::string::npos) << part << "\nnot in: " << message;
}

using BusCommand = WindowTest;

TEST_F(BusCommand, SetsTheLayoutCursorResetsTheTicksAndStartsTheWheels)
{
    unit1::T = 41;
    clickAutobus("2", "2");
    EXPECT_TRUE(m_form->KolesaTimer->isActive());
    EXPECT_EQ(unit1::T, 0);
    EXPECT_EQ(unit1::X, 85 + 2 * 85);
    EXPECT_EQ(unit1::A, 80 + 2 * 85);
    EXPECT_EQ(unit1::Y, 225);
    EXPECT_EQ(unit1::B, 220);
    // A face leaves the pen green at width 1, and the brush green.
    const picture::Canvas& canvas = m_form->Image1->canvas();
    EXPECT_EQ(canvas.penColor(), 0x008000U);
    EXPECT_EQ(canvas.penWidth(), 1);
    EXPECT_EQ(canvas.brushColor(), 0x008000U);
}

std::string firstLine(const std::string& text)
{
    return text.substr(0, text.find('\n'));
}

struct BadInput {
    const char* name;
    const char* windows;
    const char* faces;
    const char* firstLine; // of the error box
    bool pasted = false; // a tab cannot be typed into a box, only pasted
};

void PrintTo(const BadInput& input, std::ostream* out)
{
    *out << input.name;
}

class BusCommandFails : public WindowTest, public testing::WithParamInterface<BadInput> { };

TEST_P(BusCommandFails, AfterTheBodyWithTheWheelsOnAndShowsTheConversionError)
{
    unit1::T = 7;
    ErrorBoxAnswerer answerer(ErrorBoxAnswerer::Reply::Ok);
    const std::string windows = GetParam().windows;
    const std::string faces = GetParam().faces;
    if (GetParam().pasted) {
        m_form->Edit1->setText(windows);
        m_form->Edit2->setText(faces);
        person::click(*m_form->Button1);
    } else {
        clickAutobus(windows, faces);
    }
    EXPECT_TRUE(m_form->KolesaTimer->isActive());
    m_form->KolesaTimer->setActive(false); // keeps the picture still
    ASSERT_TRUE(answerer.waitUntilAnswered());
    EXPECT_EQ(firstLine(answerer.seen()->text), GetParam().firstLine);
    EXPECT_EQ(differencesFrom("bus-empty-empty"), "");
    EXPECT_EQ(unit1::T, 0);
    EXPECT_EQ(unit1::X, 85);
    EXPECT_EQ(unit1::A, 80);
}

const BadInput badInputs[] = {
    { "BothEmpty", "", "", "\"\" is an invalid integer." },
    { "Edit2NotReadAfterEdit1Failed", "a", "b", "\"a\" is an invalid integer." },
    { "Edit2WithBlanks", "3", " 2 ", "\" 2 \" is an invalid integer." },
    { "BeyondInt32", "4294967298", "2", "\"4294967298\" is an invalid integer." },
    { "ArabicIndicDigit", "٣", "2", "\"٣\" is an invalid integer." },
    { "PastedTab", "3", "2\t", "\"2\t\" is an invalid integer.", true },
};

INSTANTIATE_TEST_SUITE_P(Texts, BusCommandFails, testing::ValuesIn(badInputs),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BusCommand, WithoutATimerLeftShowsTheErrorAndNeverTriesAgain)
{
    platform::Timer::setSystemOutOfTimersForTesting(true);
    {
        ErrorBoxAnswerer answerer(ErrorBoxAnswerer::Reply::Ok);
        clickAutobus("3", "2");
        ASSERT_TRUE(answerer.waitUntilAnswered());
        EXPECT_EQ(firstLine(answerer.seen()->text), "No timers available.");
    }
    platform::Timer::setSystemOutOfTimersForTesting(false);
    EXPECT_EQ(differencesFrom("bus-empty-empty"), "");
    EXPECT_TRUE(m_form->KolesaTimer->isActive());

    // The timer counts as on: the next run draws the whole bus without trying again.
    clickAutobus("3", "2");
    ErrorBoxAnswerer noBox(ErrorBoxAnswerer::Reply::Ok);
    person::wait(50);
    EXPECT_FALSE(noBox.seen()) << "an error box opened";
    EXPECT_EQ(differencesFrom("bus-3-2"), "");
    person::wait(450);
    EXPECT_EQ(unit1::T, 0) << "a timer that never started ticked";
}

} // namespace
