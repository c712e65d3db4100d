// SPDX-License-Identifier: MIT

#include "platform/Control.h"

#include <utility>

namespace platform {

// Takes over the native control, which then lives as long as this object. The description's text
// is only stored here; the toolkit is not told of it.
Control::Control(const ControlDescription& description, NativePtr<NativeControl> native)
    : Object(description.name)
    , m_native(std::move(native))
    , m_accessibleDescription(description.accessibleDescription)
{
}

Control::~Control() = default;

picture::Rect Control::geometry() const
{
    return toolkit::geometry(*m_native);
}

bool Control::isVisible() const
{
    return toolkit::isVisible(*m_native);
}

bool Control::hasFocus() const
{
    return toolkit::hasFocus(*m_native);
}

void Control::setFocus()
{
    toolkit::setFocus(*m_native);
}

std::string Control::accessibleName() const
{
    return toolkit::accessibleName(*m_native);
}

void Control::setAccessibleDescription(const std::string& description)
{
    // Kept here as well, so that accessibleDescription() gives the new text at once, without
    // asking the toolkit.
    m_accessibleDescription = description;
    toolkit::tellAccessibleDescription(*m_native, description);
}

} // namespace platform
