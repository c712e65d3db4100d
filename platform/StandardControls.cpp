// SPDX-License-Identifier: MIT

#include "platform/StandardControls.h"

#include "platform/ControlClasses.h"
#include "platform/Form.h"

namespace platform {

// Forwards each control's work to its native half, which the constructors create with a reference
// back to the control. A click makes a round trip: click() asks the toolkit, which calls
// clicked(), and that raises the event.
Button::Button(Form& form, const ControlDescription& description)
    : Control(description, toolkit::createButton(form.native(), description, *this))
{
}

std::string Button::text() const
{
    return toolkit::text(native());
}

// Does not raise OnClick itself: the toolkit's callback does, and raising it here too would run
// the handler twice.
void Button::click()
{
    toolkit::click(native());
}

void Button::clicked() const
{
    raise(onClick.property);
}

Edit::Edit(Form& form, const ControlDescription& description)
    : Control(description, toolkit::createEdit(form.native(), description, *this))
{
}

std::string Edit::text() const
{
    return toolkit::text(native());
}

void Edit::setText(const std::string& text)
{
    toolkit::setText(native(), text);
}

Label::Label(Form& form, const ControlDescription& description)
    : Control(description, toolkit::createLabel(form.native(), description, *this))
{
}

std::string Label::text() const
{
    return toolkit::text(native());
}

void Label::setBuddy(Control& buddy)
{
    toolkit::setBuddy(native(), buddy.native());
}

} // namespace platform
