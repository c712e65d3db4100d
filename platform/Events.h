// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

namespace platform {

// The events a stored layout can bind: for a class of control, the property that names the
// handler, and what the event is called in messages.
struct EventKind {
    std::string_view className;
    std::string_view property;
    std::string_view event;
};

inline constexpr std::string_view onClick = "OnClick";
inline constexpr std::string_view onTimer = "OnTimer";

inline constexpr EventKind eventKinds[] = {
    { "QPushButton", onClick, "click" },
    { "Timer", onTimer, "tick" },
};

// Null when the class has no event of that property.
constexpr const EventKind* findEventKind(std::string_view className, std::string_view property)
{
    for (const EventKind& kind : eventKinds) {
        if (kind.className == className && kind.property == property)
            return &kind;
    }
    return nullptr;
}

} // namespace platform
