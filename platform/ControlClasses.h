// SPDX-License-Identifier: MIT

#pragma once

#include <span>
#include <string_view>

namespace platform {

// The kinds of object a form holds.
enum class ControlKind { Button, Edit, Label, Image, Timer };

// An event a control raises: the layout's property that names its handler ("OnClick"), and
// what the event is called in messages ("click").
struct EventKind {
    std::string_view property;
    std::string_view name;
};

inline constexpr EventKind onClick { "OnClick", "click" };
inline constexpr EventKind onTimer { "OnTimer", "tick" };

// A class a stored layout may hold: Designer's name for it, the kind of object it is, the
// properties the layout may give it and the event it raises, if any.
struct ControlClass {
    std::string_view designerName;
    ControlKind kind;
    std::span<const std::string_view> properties;
    const EventKind* event;
};

namespace layoutProperties {
inline constexpr std::string_view textControl[]
    = { "geometry", "text", "accessibleName", "accessibleDescription" };
inline constexpr std::string_view label[] = { "geometry", "text", "buddy", "accessibleName" };
inline constexpr std::string_view image[] = { "geometry", "accessibleName", "accessibleDescription" };
inline constexpr std::string_view timer[] = { "interval", "active" };
// The form's own, on the layout's root.
inline constexpr std::string_view form[] = { "geometry", "windowTitle" };
} // namespace layoutProperties

// The one place that names Designer's classes; everything after the layout reader speaks of
// kinds.
inline constexpr ControlClass controlClasses[] = {
    { "QPushButton", ControlKind::Button, layoutProperties::textControl, &onClick },
    { "QLineEdit", ControlKind::Edit, layoutProperties::textControl, nullptr },
    { "QLabel", ControlKind::Label, layoutProperties::label, nullptr },
    { "Image", ControlKind::Image, layoutProperties::image, nullptr },
    { "Timer", ControlKind::Timer, layoutProperties::timer, &onTimer },
};

// Null for a name no class has.
constexpr const ControlClass* findControlClass(std::string_view designerName)
{
    for (const ControlClass& known : controlClasses) {
        if (known.designerName == designerName)
            return &known;
    }
    return nullptr;
}

constexpr const ControlClass& controlClassOf(ControlKind kind)
{
    for (const ControlClass& known : controlClasses) {
        if (known.kind == kind)
            return known;
    }
    return controlClasses[0];
}

} // namespace platform
