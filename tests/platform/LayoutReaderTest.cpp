// SPDX-License-Identifier: MIT

#include "platform/LayoutReader.h"
#include "platform/Exception.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace picture {

// Tests readLayout, which turns the text of a stored layout into a FormDescription or throws a
// platform::Exception naming what is wrong. One test reads the program's own layout and compares
// the form, its controls in order and its tab order with values written out here. The other two
// feed it small faulty layouts through readError and compare whole messages: faults of meaning in
// well-formed XML, which the helpers build, and text that is not well-formed or holds no element.
// GoogleTest finds the PrintTo functions by the namespace of their argument, so each must stay in
// the namespace of the type it prints.
void PrintTo(const Rect& rect, std::ostream* out)
{
    *out << "(" << rect.left << "," << rect.top << ")-(" << rect.right << "," << rect.bottom << ")";
}

} // namespace picture

namespace platform {

// Used when a comparison of two event lists fails: each binding then shows as, for example,
// "OnClick Button1Click" instead of as raw bytes.
void PrintTo(const EventBinding& event, std::ostream* out)
{
    *out << event.property << " " << event.handler;
}

} // namespace platform

namespace {

using picture::Rect;
using platform::ControlDescription;
using platform::ControlKind;
using platform::readLayout;
using namespace std::string_literals;

// The start of each message expected below. It contains the class name that readError asks for and
// formWith writes, so TX has to change in all three places together.
const std::string faulty = "The stored layout of TX is faulty: ";

// A file that cannot be opened gives an empty string and no error, so the caller has to check for
// that before it reads the layout.
std::string fileText(const char* path)
{
    // Binary keeps the bytes as they are stored; text mode on Windows would turn CR LF into LF
    // before the reader saw it.
    std::ifstream in(path, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

// The message that reading the layout of the form class TX gives.
std::string readError(const std::string& layout)
{
    // Only platform::Exception is caught. An error of another type leaves this function and fails
    // the test that called it, so the tests also hold the reader to that type.
    try {
        readLayout(layout, "TX");
    } catch (const platform::Exception& error) {
        return error.message();
    }
    // Can equal no expected message, since those start with the faulty prefix. A layout that is
    // wrongly accepted therefore fails the comparison and says so in its output.
    return "(read without a fault)";
}

// Compares field by field with EXPECT, so one run reports each field that differs. A field added
// to ControlDescription goes unchecked until it gets a line here.
void expectSame(const ControlDescription& read, const ControlDescription& expected)
{
    // The checks run for one control after another from the same lines; the trace adds the
    // expected control's name to a failure.
    SCOPED_TRACE(expected.name);
    EXPECT_EQ(read.kind, expected.kind);
    EXPECT_EQ(read.name, expected.name);
    // The geometry may be absent, as a timer's is. Two absent ones are equal, but an absent one
    // differs from any rectangle, even one of all zeros.
    EXPECT_EQ(read.geometry, expected.geometry);
    EXPECT_EQ(read.text, expected.text);
    EXPECT_EQ(read.buddy, expected.buddy);
    EXPECT_EQ(read.accessibleName, expected.accessibleName);
    EXPECT_EQ(read.accessibleDescription, expected.accessibleDescription);
    EXPECT_EQ(read.events, expected.events);
    EXPECT_EQ(read.interval, expected.interval);
    EXPECT_EQ(read.active, expected.active);
}

// Changes the first match only. The function returns void because ASSERT_NE needs that, and a
// failed assertion leaves this function but not the test, which goes on with the text unchanged.
void replace(std::string& text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
}

TEST(LayoutReader, ReadsTheProgramsLayoutIntoItsDescription)
{
    const std::string layout = fileText(AUTOBUS_UNIT1_LAYOUT);
    // Stops here when the file is missing or empty, showing its path, rather than failing later on
    // the reader's complaint about an empty layout.
    ASSERT_FALSE(layout.empty()) << AUTOBUS_UNIT1_LAYOUT;
    const platform::FormDescription form = readLayout(layout, "TForm1");
    EXPECT_EQ(form.className, "TForm1");
    EXPECT_EQ(form.name, "Form1");
    // These numbers are the edges of the form, whereas a layout's <rect> gives x, y, width and
    // height.
    EXPECT_EQ(form.geometry, (Rect { 296, 101, 1282, 660 }));
    EXPECT_EQ(form.caption, "Form1");
    // Each control's kind, name, geometry, text, buddy, accessible name and description,
    // events, interval and active.
    const std::vector<ControlDescription> controls {
        { ControlKind::Image, "Image1", Rect { 24, 16, 752, 524 }, "", "", "obrázok", "", {}, 1000, false },
        { ControlKind::Button, "Button1", Rect { 792, 120, 936, 184 }, "Autobus", "", "", "",
            { { "OnClick", "Button1Click" } }, 1000, false },
        { ControlKind::Button, "Button2", Rect { 794, 456, 936, 523 }, "Zmaž", "", "", "",
            { { "OnClick", "Button2Click" } }, 1000, false },
        { ControlKind::Edit, "Edit1", Rect { 784, 32, 856, 55 }, "", "", "", "", {}, 1000, false },
        { ControlKind::Label, "Label1", Rect { 872, 40, 934, 55 }, "počet okien", "Edit1", "", "", {}, 1000,
            false },
        { ControlKind::Edit, "Edit2", Rect { 784, 80, 858, 103 }, "", "", "", "", {}, 1000, false },
        { ControlKind::Label, "Label2", Rect { 873, 80, 950, 95 }, "počet tváričiek", "Edit2", "", "", {},
            1000, false },
        { ControlKind::Timer, "KolesaTimer", std::nullopt, "", "", "", "",
            { { "OnTimer", "KolesaTimerTimer" } }, 200, false },
    };
    // Must stop the test on a mismatch, since the loop below indexes both lists by the size of the
    // expected one.
    ASSERT_EQ(form.controls.size(), controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i)
        expectSame(form.controls[i], controls[i]);
    // Holds names in the order of the tab stops, which differs from the order of the controls:
    // Button2 comes before Edit1 in both, but the labels, the image and the timer are absent here.
    EXPECT_EQ(form.tabOrder, (std::vector<std::string> { "Button1", "Button2", "Edit1", "Edit2" }));

    // false above is also the default: read true, it must be the layout's. A text is all its
    // character data, escaped, in CDATA sections or around a comment.
    std::string changed = layout;
    // Works only while the first false in the layout belongs to the timer, the control at index 7
    // that is checked below.
    replace(changed, "<bool>false</bool>", "<bool>true</bool>");
    replace(changed, "<string>Autobus</string>", "<string>A&amp;<![CDATA[<b>]]>u<!-- x -->s</string>");
    const platform::FormDescription read = readLayout(changed, "TForm1");
    EXPECT_TRUE(read.controls.at(7).active);
    // The pieces join in order: "A&" from the escaped text, "<b>" literally from the CDATA
    // section, then "u" and "s" from either side of the comment.
    EXPECT_EQ(read.controls.at(1).text, "A&<b>us");
}

// The arguments go in unescaped, so inside can hold properties, plain text or another control,
// which the nesting case relies on.
std::string control(const std::string& className, const std::string& name, const std::string& inside)
{
    return "<widget class=\"" + className + "\" name=\"" + name + "\">" + inside + "</widget>";
}

// The value is a whole element, such as <string>Go</string>, so that a case can give a property an
// element of the wrong kind.
std::string property(const std::string& name, const std::string& value)
{
    return "<property name=\"" + name + "\">" + value + "</property>";
}

// Takes strings rather than numbers so that a case can write a coordinate that is no integer, such
// as "1.5".
std::string rect(
    const std::string& x, const std::string& y, const std::string& width, const std::string& height)
{
    return "<rect><x>" + x + "</x><y>" + y + "</y><width>" + width + "</width><height>" + height
        + "</height></rect>";
}

// The form X of the class TX holding the given controls, then what follows the form.
std::string formWith(const std::string& inside, const std::string& after = "")
{
    // What is passed as after lands beside the form's widget but still inside <ui>, which is where
    // the tab stops belong.
    return "<ui version=\"4.0\"><class>TX</class><widget class=\"TX\" name=\"X\">" + inside + "</widget>"
        + after + "</ui>";
}

std::string timerWith(const std::string& inside)
{
    return formWith(control("Timer", "T", inside));
}

TEST(LayoutReader, NamesEveryFaultOfAWellFormedLayout)
{
    const std::string go = property("text", "<string>Go</string>");
    // Has no name attribute at all; the timer's case below has an empty one, and both must give
    // the same message.
    const std::string nameless = "<property><string>x</string></property>";
    // Each fault is the message without its common prefix. The number cases sit just past a limit:
    // 4294967296 is 2 to the power of 32, 2147483000 + 1000 exceeds 2147483647, and -2147483648
    // with a height of -1 falls one below the smallest coordinate. The last case shows that
    // reading goes on after a fault: the messages are joined with "; ", and S, whose class is
    // unknown, does not count as a control for the tab stop either.
    const struct {
        const char* name;
        std::string layout;
        std::string fault;
    } cases[] = {
        { "unknown class", formWith(control("QSlider", "S", "")), "S is of the unknown class QSlider" },
        { "misspelt property", formWith(control("QPushButton", "B", property("txt", "<string>Go</string>"))),
            "B has no property txt" },
        { "another class's property",
            formWith(control("QLabel", "L", property("interval", "<number>5</number>"))),
            "L has no property interval" },
        { "another class's event",
            formWith(control("QLabel", "L", property("OnClick", "<string>F</string>"))),
            "L has no property OnClick" },
        { "a control's property on the form", formWith(go), "X has no property text" },
        { "nameless property of the form", formWith(nameless), "X has a property without a name" },
        { "nameless property of an image", formWith(control("Image", "I", nameless)),
            "I has a property without a name" },
        { "nameless property of a timer", timerWith("<property name=\"\"><number>1</number></property>"),
            "T has a property without a name" },
        { "element that is no property", formWith("<layout class=\"QVBoxLayout\"/>"),
            "X holds an element <layout>, not a property" },
        { "text in a control", formWith(control("QPushButton", "B", "Go")), "B holds the text \"Go\"" },
        { "text of the wrong kind",
            formWith(control("QPushButton", "B", property("text", "<number>1</number>"))),
            "B's text is not a <string>" },
        { "geometry of the wrong kind",
            formWith(control("QLineEdit", "E", property("geometry", "<string/>"))),
            "E's geometry is not a <rect>" },
        { "buddy of the wrong kind",
            formWith(control("QLabel", "L", property("buddy", "<string>E</string>"))),
            "L's buddy is not a <cstring>" },
        { "handler of the wrong kind",
            formWith(control("QPushButton", "B", property("OnClick", "<cstring>F</cstring>"))),
            "B's OnClick is not a <string>" },
        { "caption of the wrong kind", formWith(property("windowTitle", "<cstring>X</cstring>")),
            "X's windowTitle is not a <string>" },
        { "property without a value", timerWith("<property name=\"active\"/>"),
            "T's active is not a <bool>" },
        { "tab stop that is no control",
            formWith(control("QPushButton", "B", ""),
                "<tabstops><tabstop>B</tabstop><tabstop>Nobody</tabstop></tabstops>"),
            "the tab stop Nobody is no control" },
        { "root of another class", "<ui><widget class=\"QWidget\" name=\"X\"/></ui>",
            "its root is a QWidget, not a TX" },
        { "root element not <ui>", "<form/>", "its root element is <form>, not <ui>" },
        { "no form", "<ui><class>TX</class></ui>", "it has no form" },
        { "control without a name", formWith("<widget class=\"QPushButton\"/>"),
            "a QPushButton has no name" },
        { "control with a taken name",
            formWith(control("QPushButton", "B", "") + control("QLineEdit", "B", "")),
            "a QLineEdit has the taken name B" },
        { "control in a control", formWith(control("QPushButton", "B", control("QLabel", "L", ""))),
            "B holds a control, which only the form does" },
        { "interval with letters", timerWith(property("interval", "<number>2oo</number>")),
            "T's interval is not a number: \"2oo\"" },
        { "empty interval", timerWith(property("interval", "<number></number>")),
            "T's interval is not a number: \"\"" },
        { "interval beyond 32 bits", timerWith(property("interval", "<number>4294967296</number>")),
            "T's interval is not a number: \"4294967296\"" },
        { "fraction in a geometry",
            formWith(control("Image", "I", property("geometry", rect("1.5", "0", "9", "9")))),
            "I's geometry's x is not a number: \"1.5\"" },
        { "geometry without its height",
            formWith(
                control("Image", "I", property("geometry", "<rect><x>1</x><y>2</y><width>3</width></rect>"))),
            "I's geometry has no height" },
        { "geometry past the largest coordinate",
            formWith(control("Image", "I", property("geometry", rect("2147483000", "0", "1000", "9")))),
            "I's geometry reaches beyond the 32-bit coordinates" },
        { "geometry past the smallest coordinate",
            formWith(control("Image", "I", property("geometry", rect("0", "-2147483648", "9", "-1")))),
            "I's geometry reaches beyond the 32-bit coordinates" },
        { "bool neither true nor false", timerWith(property("active", "<bool>yes</bool>")),
            "T's active is not true or false: \"yes\"" },
        { "bool with a capital", timerWith(property("active", "<bool>True</bool>")),
            "T's active is not true or false: \"True\"" },
        { "several faults, in the layout's order",
            formWith(go + control("QSlider", "S", "") + control("QPushButton", "B", property("txt", "")),
                "<tabstops><tabstop>S</tabstop></tabstops>"),
            "X has no property text; S is of the unknown class QSlider; B has no property txt; the tab stop "
            "S is no "
            "control" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(readError(c.layout), faulty + c.fault) << c.name;
}

TEST(LayoutReader, NamesTheLineWhereTextThatIsNotXmlStops)
{
    const struct {
        const char* name;
        std::string layout;
        std::string fault;
    } cases[] = {
        { "unclosed tag on the last line",
            "<ui version=\"4.0\">\n <widget class=\"TX\" name=\"X\">\n  <property>\n",
            "line 3: unexpected end of data" },
        { "mismatched closing tag",
            "<ui>\n <widget class=\"TX\" name=\"X\">\n  <property name=\"geometry\">\n </widget>\n</ui>\n",
            "line 4: invalid closing tag name" },
        { "lines ending in CR LF", "<ui>\r\n<widget>\r\n</widgets>\r\n</ui>\r\n",
            "line 3: invalid closing tag name" },
        { "attribute without quotes", "<ui>\n <widget class=TX name=X/>\n</ui>\n",
            "line 2: expected ' or \"" },
        { "text before the root", "Form1\n<ui/>\n", "line 1: expected <" },
        { "NUL character in a name", "<ui>\n<wid\0get/>\n</ui>\n"s, "line 2: unexpected NUL character" },
        { "NUL character after the root", "<ui>\n</ui>\n\0<ui>\n"s, "line 3: unexpected NUL character" },
        { "second root element", "<ui>\n</ui>\n\n<ui>\n</ui>\n", "line 4: unexpected second root element" },
        { "CDATA section beside the root", "<ui/>\n<![CDATA[x]]>\n", "line 2: unexpected CDATA section" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(readError(c.layout), faulty + "it is not well-formed XML at " + c.fault) << c.name;

    // A declaration and a comment without any element count as empty, just as blank text does, and
    // the message then names no line.
    for (const std::string empty : { "", " \n\n", "<?xml version=\"1.0\"?>\n<!-- no form -->\n" })
        EXPECT_EQ(readError(empty), faulty + "it is empty") << "\"" << empty << "\"";
}

} // namespace
