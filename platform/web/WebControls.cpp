// SPDX-License-Identifier: MIT

// The standard controls as the browser's own: push buttons, single-line text inputs and labels
// tied to their inputs. The browser's buttons click on Space and Return; Return in an input
// outside a form does nothing.

#include "platform/StandardControls.h"
#include "platform/web/WebNative.h"

#include <emscripten.h>

#include <array>
#include <utility>

namespace platform {

NativePtr<NativeControl> createPageControl(
    NativeWindow& form, PageControl kind, const ControlDescription& description, Control& owner)
{
    const picture::Rect box = description.geometry.value_or(picture::Rect {});
    const int element = autobus_page_createControl(form.element, static_cast<int>(kind),
        description.name.c_str(), description.text.c_str(), box.left, box.top, static_cast<int>(box.width()),
        static_cast<int>(box.height()), &owner, description.accessibleName.c_str());
    NativePtr<NativeControl> native(new NativeControl { element, owner, form, false, false, {}, {}, false });
    if (!description.accessibleDescription.empty())
        autobus_page_describe(element, description.accessibleDescription.c_str(), 0);
    return native;
}

void destroyNative(NativeControl* native)
{
    autobus_page_remove(native->element);
    delete native;
}

namespace toolkit {

NativePtr<NativeControl> createButton(
    NativeWindow& form, const ControlDescription& description, Button& button)
{
    return createPageControl(form, PageControl::Button, description, button);
}

NativePtr<NativeControl> createEdit(NativeWindow& form, const ControlDescription& description, Control& edit)
{
    return createPageControl(form, PageControl::Edit, description, edit);
}

NativePtr<NativeControl> createLabel(
    NativeWindow& form, const ControlDescription& description, Control& label)
{
    return createPageControl(form, PageControl::Label, description, label);
}

picture::Rect geometry(const NativeControl& control)
{
    std::array<int, 4> box {};
    autobus_page_controlBox(control.element, box.data());
    return { box[0], box[1], box[2], box[3] };
}

bool isVisible(const NativeControl& control)
{
    return autobus_page_isShown(control.element) != 0;
}

bool hasFocus(const NativeControl& control)
{
    return autobus_page_hasFocus(control.element) != 0;
}

// Kept for the window, which gives it the keyboard when it is shown.
void setFocus(NativeControl& control)
{
    control.form.focus = control.element;
    if (control.form.shown)
        autobus_page_focus(control.element);
}

std::string text(const NativeControl& control)
{
    return takeText(autobus_page_text(control.element));
}

void setText(NativeControl& control, const std::string& text)
{
    autobus_page_setText(control.element, text.c_str());
}

std::string accessibleName(const NativeControl& control)
{
    return takeText(autobus_page_accessibleName(control.element));
}

// Told once, from the event loop, of the last description set before it runs; before the
// window is shown there is no one to tell.
void tellAccessibleDescription(NativeControl& control, const std::string& description)
{
    if (!control.form.shown) {
        autobus_page_describe(control.element, description.c_str(), 0);
        return;
    }
    control.description = description;
    if (!std::exchange(control.descriptionToTell, true))
        autobus_page_laterTellDescription(&control);
}

void click(NativeControl& button)
{
    autobus_page_click(button.element);
}

void setBuddy(NativeControl& label, NativeControl& buddy)
{
    autobus_page_setBuddy(label.element, buddy.element);
}

} // namespace toolkit

} // namespace platform

// The page's calls back, from its event loop.
extern "C" {

EMSCRIPTEN_KEEPALIVE void autobus_buttonClicked(platform::Control* control)
{
    if (const auto* button = dynamic_cast<const platform::Button*>(control))
        platform::answerPage([button] { button->clicked(); });
}

EMSCRIPTEN_KEEPALIVE void autobus_tellDescription(platform::NativeControl* control)
{
    control->descriptionToTell = false;
    autobus_page_describe(control->element, control->description.c_str(), 1);
}

} // extern "C"
