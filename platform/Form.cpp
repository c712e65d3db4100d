// SPDX-License-Identifier: MIT

#include "platform/Form.h"

#include "platform/ControlClasses.h"
#include "platform/ErrorBoundary.h"
#include "platform/Image.h"
#include "platform/StandardControls.h"
#include "platform/Timer.h"

#include <stdexcept>

namespace platform {

// Turns a FormDescription into a live window: build() creates the toolkit window, then the
// objects, then the links between them, and the remaining methods pass on to that window or search
// those objects. Only build() sets m_native, so the methods that ask the window need it to have
// run. The form keeps a reference to its method table, which must outlive it, because bound events
// call handlers through pointers into it.
Form::Form(const MethodTable& methods)
    : m_methods(methods)
{
}

// The window goes first and takes its controls' windows with it, as the toolkits do it; the
// controls then find theirs gone.
Form::~Form()
{
    m_native.reset();
    m_objects.clear();
}

// The order matters: controls are created on the window, and tab stops, buddies and handlers are
// looked up by name among objects that must already exist. An exception part way leaves what was
// made so far in the form's members.
void Form::build(const FormDescription& description, ErrorBoundary& boundary)
{
    m_name = description.name;
    m_native = toolkit::createWindow(description);
    for (const ControlDescription& control : description.controls)
        m_objects.push_back(createObject(control));
    std::vector<Control*> tabOrder;
    std::vector<NativeControl*> nativeTabOrder;
    for (const std::string& stop : description.tabOrder) {
        tabOrder.push_back(control<Control>(stop));
        nativeTabOrder.push_back(&tabOrder.back()->native());
    }
    toolkit::setTabOrder(*m_native, nativeTabOrder);
    // This takes a second pass because a label may come before its buddy in the layout.
    for (const ControlDescription& label : description.controls) {
        if (!label.buddy.empty())
            control<Label>(label.name)->setBuddy(*control<Control>(label.buddy));
    }
    if (!tabOrder.empty())
        tabOrder.front()->setFocus();
    // Handlers are bound before the timers below are started, so a timer never runs without its
    // handler.
    bindEvents(description, boundary);
    for (const ControlDescription& timer : description.controls) {
        if (timer.active)
            control<Timer>(timer.name)->setActive(true);
    }
}

std::unique_ptr<Object> Form::createObject(const ControlDescription& description)
{
    switch (description.kind) {
    case ControlKind::Button:
        return std::make_unique<Button>(*this, description);
    case ControlKind::Edit:
        return std::make_unique<Edit>(*this, description);
    case ControlKind::Label:
        return std::make_unique<Label>(*this, description);
    case ControlKind::Image:
        return std::make_unique<Image>(*this, description);
    case ControlKind::Timer:
        return std::make_unique<Timer>(description);
    }
    // Reached only by a value outside the enumeration, since each case above returns.
    throw std::logic_error("a control of no kind");
}

// An error a handler raises ends it at the boundary: nothing escapes into the event loop.
void Form::bindEvents(const FormDescription& description, ErrorBoundary& boundary)
{
    for (const ControlDescription& control : description.controls) {
        Object* sender = this->control<Object>(control.name);
        for (const EventBinding& event : control.events) {
            const PublishedMethod* method = m_methods.handler(event.handler);
            if (!method)
                throw Exception(std::string(m_methods.className()) + " has no handler " + event.handler
                    + "(Sender) for the " + std::string(controlClassOf(control.kind).event->name) + " of "
                    + control.name);
            // The closure keeps plain pointers and references to the form, the method, the sender
            // and the boundary, so the boundary must live as long as events can arrive.
            sender->bind(event.property, [this, method, sender, &boundary] {
                boundary.guard([&] { method->handler(*this, sender); });
            });
        }
    }
}

std::string Form::caption() const
{
    return toolkit::caption(*m_native);
}

picture::Rect Form::geometry() const
{
    return toolkit::geometry(*m_native);
}

void Form::setClientSize(int width, int height)
{
    toolkit::setClientSize(*m_native, width, height);
}

void Form::show()
{
    toolkit::show(*m_native);
}

void Form::close()
{
    toolkit::close(*m_native);
}

bool Form::isVisible() const
{
    return toolkit::isVisible(*m_native);
}

Control* Form::focusedControl() const
{
    // Objects that are not a Control, and so cannot have the focus, are passed over by the cast.
    for (const auto& object : m_objects) {
        auto* control = dynamic_cast<Control*>(object.get());
        if (control && control->hasFocus())
            return control;
    }
    return nullptr;
}

} // namespace platform
