// SPDX-License-Identifier: MIT

#include "platform/LayoutReader.h"

#include "platform/ControlClasses.h"
#include "platform/Exception.h"

#include <rapidxml.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <variant>

namespace platform {

namespace {

using Node = rapidxml::xml_node<char>;

// The kinds of value a property holds, by the element inside <property>.
enum class ValueKind { Rect, String, CString, Number, Bool };

// Turns the XML of a stored layout into a FormDescription. readLayout() has the text parsed in
// place, stops at once if it is not well-formed, and otherwise lets Reader walk the tree: the form
// first, its controls as they come, the tab order last because it refers to controls by name.
// Reader does not throw for a faulty layout but notes each fault in a shared Faults and goes on,
// so that one exception can report them together. The names in this function must stay in the
// order of ValueKind, whose values index them.
std::string_view elementOf(ValueKind kind)
{
    constexpr std::array<std::string_view, 5> elements { "rect", "string", "cstring", "number", "bool" };
    return elements.at(static_cast<std::size_t>(kind));
}

// Where a property's value goes in the description.
using Field = std::variant<std::optional<picture::Rect> ControlDescription::*,
    std::string ControlDescription::*, int ControlDescription::*, bool ControlDescription::*>;

// The properties a layout may give (which class has which: ControlClasses.h).
struct PropertyKind {
    std::string_view name;
    ValueKind value;
    // The member's type has to suit the value kind, because readProperty() picks the conversion by
    // this type and the expected element by the kind.
    Field field;
};

// A form's title and a control's text share one field; readForm() moves the title on to the
// caption. A property that a class lists in ControlClasses.h needs a row here too, as
// readProperty() relies on finding it.
constexpr PropertyKind propertyKinds[] = {
    { "geometry", ValueKind::Rect, &ControlDescription::geometry },
    { "windowTitle", ValueKind::String, &ControlDescription::text },
    { "text", ValueKind::String, &ControlDescription::text },
    { "buddy", ValueKind::CString, &ControlDescription::buddy },
    { "accessibleName", ValueKind::String, &ControlDescription::accessibleName },
    { "accessibleDescription", ValueKind::String, &ControlDescription::accessibleDescription },
    { "interval", ValueKind::Number, &ControlDescription::interval },
    { "active", ValueKind::Bool, &ControlDescription::active },
};

const PropertyKind* findProperty(std::string_view name)
{
    const auto* found = std::find_if(std::begin(propertyKinds), std::end(propertyKinds),
        [&](const PropertyKind& known) { return known.name == name; });
    return found == std::end(propertyKinds) ? nullptr : found;
}

// The view points into the parsed text and is valid only as long as that is. A text node has an
// empty name, so it matches no element name in the callers' tests.
std::string_view nameOf(const Node& node)
{
    return { node.name(), node.name_size() };
}

// An element's text: all its character data and CDATA sections, without the comments between.
std::string textOf(const Node& element)
{
    std::string text;
    for (const Node* child = element.first_node(); child; child = child->next_sibling()) {
        if (child->type() == rapidxml::node_data || child->type() == rapidxml::node_cdata)
            text.append(child->value(), child->value_size());
    }
    return text;
}

// A missing attribute and an empty one both give an empty view, so callers cannot tell them apart.
std::string_view attribute(const Node& node, const char* name)
{
    const auto* found = node.first_attribute(name);
    return found ? std::string_view(found->value(), found->value_size()) : std::string_view();
}

// Whether the child of a <widget> is a <property> of one of these names.
bool isPropertyOf(const Node& child, std::span<const std::string_view> properties)
{
    return nameOf(child) == "property"
        && std::find(properties.begin(), properties.end(), attribute(child, "name")) != properties.end();
}

// The fault of a child of a <widget> that is neither a property its owner has nor a control.
std::string strayChild(const Node& child, const std::string& owner)
{
    // Text is tested first because it has no name to report; what passes is an element, and after
    // the next test a property.
    if (child.type() != rapidxml::node_element)
        return owner + " holds the text \"" + std::string(child.value(), child.value_size()) + "\"";
    if (nameOf(child) != "property")
        return owner + " holds an element <" + std::string(nameOf(child)) + ">, not a property";
    const std::string_view property = attribute(child, "name");
    if (property.empty())
        return owner + " has a property without a name";
    return owner + " has no property " + std::string(property);
}

// The faults found so far, each a phrase; they are raised together at the end.
class Faults {
public:
    void add(std::string fault) { m_faults.push_back(std::move(fault)); }
    bool any() const { return !m_faults.empty(); }
    // Two faults "a" and "b" give "a; b"; without faults the result is empty.
    std::string joined() const
    {
        std::string text;
        for (const std::string& fault : m_faults)
            text += (text.empty() ? "" : "; ") + fault;
        return text;
    }

private:
    std::vector<std::string> m_faults;
};

// Walks the parsed tree once and copies what it needs into the description, so the result does not
// depend on the document. After a fault it puts in a default or skips the part and carries on; the
// caller must discard the description if any fault was noted.
class Reader {
public:
    explicit Reader(Faults& faults)
        : m_faults(faults)
    {
    }

    FormDescription read(const Node& ui, std::string_view formClass);

private:
    void readForm(const Node& widget, FormDescription& form);
    void readControl(const Node& widget, FormDescription& form);
    void readProperty(const Node& property, const std::string& owner, ControlDescription& control);
    const Node* valueElement(const Node& property, const std::string& owner, ValueKind kind);
    int number(std::string_view text, const std::string& owner, std::string_view what);
    bool boolean(std::string_view text, const std::string& owner, std::string_view what);
    picture::Rect rect(const Node& rect, const std::string& owner);
    void readTabOrder(const Node& tabstops, FormDescription& form);

    Faults& m_faults;
};

FormDescription Reader::read(const Node& ui, std::string_view formClass)
{
    FormDescription form;
    form.className = formClass;
    if (nameOf(ui) != "ui") {
        // Without the right root or a form inside it there is nothing more to read, so these two
        // faults end the reading early.
        m_faults.add("its root element is <" + std::string(nameOf(ui)) + ">, not <ui>");
        return form;
    }
    const Node* root = ui.first_node("widget");
    if (!root) {
        m_faults.add("it has no form");
        return form;
    }
    // A wrong class does not stop the reading, so the faults further down are reported as well.
    if (attribute(*root, "class") != formClass)
        m_faults.add(
            "its root is a " + std::string(attribute(*root, "class")) + ", not a " + std::string(formClass));
    readForm(*root, form);
    if (const Node* tabstops = ui.first_node("tabstops"))
        readTabOrder(*tabstops, form);
    return form;
}

void Reader::readForm(const Node& widget, FormDescription& form)
{
    form.name = attribute(widget, "name");
    // The form's own properties are read as a control's, then taken over.
    ControlDescription own;
    for (const Node* child = widget.first_node(); child; child = child->next_sibling()) {
        if (nameOf(*child) == "widget")
            readControl(*child, form);
        else if (isPropertyOf(*child, layoutProperties::form))
            readProperty(*child, form.name, own);
        else
            m_faults.add(strayChild(*child, form.name));
    }
    // A form without a geometry gets an empty rectangle and is not at fault, unlike a geometry
    // that lacks one of its numbers.
    form.geometry = own.geometry.value_or(picture::Rect {});
    form.caption = own.text;
}

void Reader::readControl(const Node& widget, FormDescription& form)
{
    ControlDescription control;
    const std::string className(attribute(widget, "class"));
    control.name = attribute(widget, "name");
    const ControlClass* known = findControlClass(className);
    if (!known) {
        m_faults.add(control.name + " is of the unknown class " + className);
        // A control of unknown class is not added, so a tab stop that names it is reported as
        // well.
        return;
    }
    control.kind = known->kind;
    // The control is not in the form yet, so the search for a taken name meets only earlier ones.
    // Testing for an empty name first keeps two nameless controls from being reported as sharing a
    // name.
    if (control.name.empty())
        m_faults.add("a " + className + " has no name");
    else if (form.control(control.name))
        m_faults.add("a " + className + " has the taken name " + control.name);
    for (const Node* child = widget.first_node(); child; child = child->next_sibling()) {
        const std::string_view property = attribute(*child, "name");
        // The event property is tested before the ordinary ones because its value goes into the
        // list of events and not into a field of its own.
        if (nameOf(*child) == "property" && known->event && known->event->property == property) {
            if (const Node* value = valueElement(*child, control.name, ValueKind::String))
                control.events.push_back({ std::string(property), textOf(*value) });
        } else if (isPropertyOf(*child, known->properties)) {
            readProperty(*child, control.name, control);
        } else if (nameOf(*child) == "widget") {
            m_faults.add(control.name + " holds a control, which only the form does");
        } else {
            m_faults.add(strayChild(*child, control.name));
        }
    }
    // A control with faults is still added, so that tab stops naming it do not cause further
    // faults.
    form.controls.push_back(std::move(control));
}

// Gives the element that holds the property's value, or null once the fault is noted. Only the
// first child is looked at: for a number, <string>5</string> is a fault although its text would
// convert.
const Node* Reader::valueElement(const Node& property, const std::string& owner, ValueKind kind)
{
    const Node* value = property.first_node();
    if (!value || nameOf(*value) != elementOf(kind)) {
        m_faults.add(owner + "'s " + std::string(attribute(property, "name")) + " is not a <"
            + std::string(elementOf(kind)) + ">");
        return nullptr;
    }
    return value;
}

void Reader::readProperty(const Node& property, const std::string& owner, ControlDescription& control)
{
    const std::string_view name = attribute(property, "name");
    // The callers let through only names from the class's list of properties, which is why the
    // result is used without a test for null.
    const PropertyKind& kind = *findProperty(name);
    const Node* value = valueElement(property, owner, kind.value);
    if (!value)
        return;
    const std::string text = textOf(*value);
    std::visit(
        [&](auto field) {
            // The visitor is compiled once for each member type in Field, and the constexpr tests
            // leave just the conversion that fits. A property given twice overwrites its earlier
            // value.
            auto& target = control.*field;
            using Target = std::remove_reference_t<decltype(target)>;
            if constexpr (std::is_same_v<Target, std::optional<picture::Rect>>)
                target = rect(*value, owner);
            else if constexpr (std::is_same_v<Target, int>)
                target = number(text, owner, name);
            else if constexpr (std::is_same_v<Target, bool>)
                target = boolean(text, owner, name);
            else
                target = text;
        },
        kind.field);
}

// The spelling must match exactly: "True" or " true" is a fault and counts as false.
bool Reader::boolean(std::string_view text, const std::string& owner, std::string_view what)
{
    if (text != "true" && text != "false")
        m_faults.add(
            owner + "'s " + std::string(what) + " is not true or false: \"" + std::string(text) + "\"");
    return text == "true";
}

bool fitsInt(std::int64_t value)
{
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

// The whole text must be one decimal number that fits an int. "12px" stops at the "p" and is a
// fault although 12 was read; "3000000000" is out of range and leaves the value at 0. A leading
// space or plus sign is refused too.
int Reader::number(std::string_view text, const std::string& owner, std::string_view what)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        m_faults.add(owner + "'s " + std::string(what) + " is not a number: \"" + std::string(text) + "\"");
    return value;
}

picture::Rect Reader::rect(const Node& rect, const std::string& owner)
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    const std::pair<const char*, int*> fields[]
        = { { "x", &x }, { "y", &y }, { "width", &width }, { "height", &height } };
    // Each missing field is reported on its own and stays 0, so one pass finds all that are
    // absent.
    for (const auto& [field, target] : fields) {
        if (const Node* value = rect.first_node(field))
            *target = number(textOf(*value), owner, std::string("geometry's ") + field);
        else
            m_faults.add(owner + "'s geometry has no " + field);
    }
    // The sums are made in 64 bits, since adding two ints could overflow. With x 10 and width 75
    // the right edge is 85; with x 2147483647 and width 1 it is 2147483648, which no int holds, so
    // the fault is noted.
    const std::int64_t right = std::int64_t { x } + width;
    const std::int64_t bottom = std::int64_t { y } + height;
    if (!fitsInt(right) || !fitsInt(bottom)) {
        m_faults.add(owner + "'s geometry reaches beyond the 32-bit coordinates");
        return {};
    }
    return { x, y, static_cast<int>(right), static_cast<int>(bottom) };
}

void Reader::readTabOrder(const Node& tabstops, FormDescription& form)
{
    for (const Node* stop = tabstops.first_node("tabstop"); stop; stop = stop->next_sibling("tabstop")) {
        const std::string name = textOf(*stop);
        // This needs the controls to have been read, so it runs after readForm(). An unknown name
        // is still added to the order, but the fault keeps the description from being returned.
        if (!form.control(name))
            m_faults.add("the tab stop " + name + " is no control");
        form.tabOrder.push_back(name);
    }
}

// The line of the text at an offset, counting from 1; the end of the text is on its last line.
int lineAt(std::string_view text, std::size_t offset)
{
    offset = std::min(offset, text.size());
    if (offset == text.size() && offset > 0)
        --offset;
    const std::string_view before = text.substr(0, offset);
    return 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
}

// Text that is not well-formed XML: where reading it stopped, and why.
struct XmlFault {
    std::size_t offset;
    std::string what;
};

// Works because the parser leaves names and values where they stand in text, so a pointer into it
// minus its start is an offset in the layout as well. For an element this is just behind its "<".
std::size_t offsetOf(const Node& node, const std::string& text)
{
    const char* start = node.type() == rapidxml::node_element ? node.name() : node.value();
    return static_cast<std::size_t>(start - text.data());
}

// What the parser lets through that XML does not: a CDATA section outside the root element, a
// second root element, a NUL character, which the parser takes for the end of the text.
std::optional<XmlFault> strayAtTheTop(
    const rapidxml::xml_document<char>& document, std::string_view layout, const std::string& text)
{
    bool rootSeen = false;
    for (const Node* node = document.first_node(); node; node = node->next_sibling()) {
        // CDATA is tested before the root, so a section in front of the root element is caught as
        // well as one behind it.
        if (node->type() == rapidxml::node_cdata)
            return XmlFault { offsetOf(*node, text), "unexpected CDATA section" };
        if (rootSeen)
            return XmlFault { offsetOf(*node, text), "unexpected second root element" };
        rootSeen = true;
    }
    // The search goes through the untouched layout, because text now holds the NUL characters the
    // parser wrote. It finds one behind a complete root element, where the parser stopped without
    // an error.
    if (const std::size_t nul = layout.find('\0'); nul != std::string_view::npos)
        return XmlFault { nul, "unexpected NUL character" };
    return std::nullopt;
}

// The layout parsed into the document, in place in text, its copy, or what keeps it from being
// well-formed XML. The parser ends names and values with NUL characters in text.
std::optional<XmlFault> parse(
    rapidxml::xml_document<char>& document, std::string_view layout, std::string& text)
{
    try {
        // The flag makes the parser compare each closing tag with its opening one, which it does
        // not do by default.
        document.parse<rapidxml::parse_validate_closing_tags>(text.data());
    } catch (const rapidxml::parse_error& error) {
        const auto offset = static_cast<std::size_t>(error.where<char>() - text.data());
        // The parser takes a NUL inside the layout for the end and would report a text cut short,
        // so the real cause is named instead. An offset equal to the size is the true end and
        // keeps the parser's own message.
        if (offset < layout.size() && layout[offset] == '\0')
            return XmlFault { offset, "unexpected NUL character" };
        return XmlFault { offset, error.what() };
    }
    return strayAtTheTop(document, layout, text);
}

} // namespace

// Throws an Exception for XML that is not well-formed, for a layout without elements, and for the
// faults Reader gathered. The text copy has to outlive the document, whose nodes point into it;
// the returned description holds its own strings.
FormDescription readLayout(std::string_view layout, std::string_view formClass)
{
    const std::string fault = "The stored layout of " + std::string(formClass) + " is faulty: ";
    // The parser works in place on a terminated copy.
    std::string text(layout);
    // The document carries a large memory pool inside itself, so it is kept on the heap and not on
    // the stack.
    auto document = std::make_unique<rapidxml::xml_document<char>>();
    if (const std::optional<XmlFault> xml = parse(*document, layout, text)) {
        throw Exception(fault + "it is not well-formed XML at line "
            + std::to_string(lineAt(layout, xml->offset)) + ": " + xml->what);
    }
    Faults faults;
    const Node* ui = document->first_node();
    // Blank text, or text with nothing but comments, parses without an error but has no node.
    if (!ui)
        throw Exception(fault + "it is empty");
    FormDescription form = Reader(faults).read(*ui, formClass);
    if (faults.any())
        throw Exception(fault + faults.joined());
    return form;
}

} // namespace platform
