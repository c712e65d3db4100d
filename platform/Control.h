// SPDX-License-Identifier: MIT

#pragma once

#include "picture/Geometry.h"
#include "platform/FormDescription.h"
#include "platform/NativePtr.h"
#include "platform/Object.h"
#include "platform/Toolkit.h"

#include <string>

namespace platform {

class Form;

// A control that a form shows: a window of its own in the form's client area.
class Control : public Object {
public:
    ~Control() override;

    // Its place in the form's client area, (left, top, right, bottom).
    picture::Rect geometry() const;
    bool isVisible() const;
    bool hasFocus() const;
    void setFocus();
    // What a screen reader says of it; UTF-8.
    std::string accessibleName() const;
    const std::string& accessibleDescription() const { return m_accessibleDescription; }
    // A handler may describe a control more than once, as a command draws; a screen reader is
    // told once, from the event loop, of the description the handler left.
    void setAccessibleDescription(const std::string& description);

    NativeControl& native() const { return *m_native; }

protected:
    Control(const ControlDescription& description, NativePtr<NativeControl> native);

private:
    NativePtr<NativeControl> m_native;
    std::string m_accessibleDescription;
};

} // namespace platform
