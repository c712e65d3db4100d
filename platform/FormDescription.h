// SPDX-License-Identifier: MIT

#pragma once

#include "picture/Geometry.h"
#include "platform/ControlClasses.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

// An event of a control bound to a handler of its form by name: the property that names it
// ("OnClick") and the handler's name ("Button1Click").
struct EventBinding {
    std::string property;
    std::string handler;
    friend bool operator==(const EventBinding&, const EventBinding&) = default;
};

// One control of a stored layout, as the layout says it; what a layout leaves out is empty.
// Texts are UTF-8; the geometry is relative to the form's client area.
struct ControlDescription {
    ControlKind kind = ControlKind::Button;
    std::string name;
    std::optional<picture::Rect> geometry;
    std::string text;
    std::string buddy; // a label's: the control it names
    std::string accessibleName;
    std::string accessibleDescription;
    std::vector<EventBinding> events;
    int interval = 1000; // a timer's, in milliseconds
    bool active = false; // a timer's
};

// A form as its stored layout gives it: its class and name, its client area on the screen,
// its caption, its controls in the layout's order and the controls that take the focus by
// Tab, in that order.
struct FormDescription {
    std::string className;
    std::string name;
    picture::Rect geometry;
    std::string caption;
    std::vector<ControlDescription> controls;
    std::vector<std::string> tabOrder;

    const ControlDescription* control(const std::string& controlName) const;
};

} // namespace platform
