// SPDX-License-Identifier: MIT

#include "platform/Form.h"

#include "platform/Application.h"
#include "platform/Events.h"
#include "platform/Image.h"
#include "platform/StandardControls.h"
#include "platform/Timer.h"

namespace platform {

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

void Form::build(const FormDescription& description)
{
    m_name = description.name;
    createWindow(description);
    for (const ControlDescription& control : description.controls)
        m_objects.push_back(createObject(control));
    std::vector<Control*> tabOrder;
    for (const std::string& stop : description.tabOrder)
        tabOrder.push_back(control<Control>(stop));
    setTabOrder(tabOrder);
    for (const ControlDescription& label : description.controls) {
        if (!label.buddy.empty())
            control<Label>(label.name)->setBuddy(*control<Control>(label.buddy));
    }
    if (!tabOrder.empty())
        tabOrder.front()->setFocus();
    bindEvents(description);
    for (const ControlDescription& timer : description.controls) {
        if (timer.active)
            control<Timer>(timer.name)->setActive(true);
    }
}

std::unique_ptr<Object> Form::createObject(const ControlDescription& description)
{
    const std::string& kind = description.className;
    if (kind == "QPushButton")
        return std::make_unique<Button>(*this, description);
    if (kind == "QLineEdit")
        return std::make_unique<Edit>(*this, description);
    if (kind == "QLabel")
        return std::make_unique<Label>(*this, description);
    if (kind == "Image")
        return std::make_unique<Image>(*this, description);
    if (kind == "Timer")
        return std::make_unique<Timer>(description);
    throw Exception("The stored layout of " + std::string(m_methods.className())
        + " is faulty: " + description.name + " is of the unknown class " + kind);
}

// An error a handler raises ends it here and goes to the application's default error
// report: nothing escapes into the event loop.
void Form::bindEvents(const FormDescription& description)
{
    for (const ControlDescription& control : description.controls) {
        Object* sender = this->control<Object>(control.name);
        for (const EventBinding& event : control.events) {
            const PublishedMethod* method = m_methods.handler(event.handler);
            if (!method)
                throw Exception(std::string(m_methods.className()) + " has no handler " + event.handler
                    + "(Sender) for the "
                    + std::string(findEventKind(control.className, event.property)->event) + " of "
                    + control.name);
            sender->bind(event.property, [this, method, sender] {
                Application::instance().guard([&] { method->handler(*this, sender); });
            });
        }
    }
}

} // namespace platform
