// SPDX-License-Identifier: MIT

#pragma once

#include "picture/Geometry.h"
#include "platform/Exception.h"
#include "platform/FormClass.h"
#include "platform/FormDescription.h"
#include "platform/NativePtr.h"
#include "platform/Object.h"
#include "platform/Toolkit.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class Control;
class ErrorBoundary;

// A window whose controls come from its stored layout (StoredLayout.h). It owns its controls
// and timers; once they are made, layoutLoaded() lets a form class pick its own by name.
class Form {
public:
    explicit Form(const MethodTable& methods);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const MethodTable& methodTable() const { return m_methods; }
    const std::string& name() const { return m_name; }

    // Makes the window and the controls the description gives, binds their events to this
    // form's methods, run through the boundary, and puts the focus on the first tab stop.
    // Throws for an event whose handler this form class does not have.
    void build(const FormDescription& description, ErrorBoundary& boundary);
    virtual void layoutLoaded() { }

    // The window as the toolkit has it.
    std::string caption() const;
    // The client area on the screen, (left, top, right, bottom).
    picture::Rect geometry() const;
    int clientWidth() const { return static_cast<int>(geometry().width()); }
    int clientHeight() const { return static_cast<int>(geometry().height()); }
    void setClientSize(int width, int height);
    void show();
    void close();
    bool isVisible() const;
    // The control with the keyboard focus, or null.
    Control* focusedControl() const;

    const std::vector<std::unique_ptr<Object>>& objects() const { return m_objects; }
    NativeWindow& native() const { return *m_native; }

protected:
    // The control of that name and kind; throws if the layout has none.
    template<class Kind> Kind* control(const std::string& controlName) const
    {
        for (const auto& object : m_objects) {
            if (object->name() == controlName) {
                if (auto* found = dynamic_cast<Kind*>(object.get()))
                    return found;
            }
        }
        throw Exception("The stored layout of " + std::string(m_methods.className()) + " has no "
            + controlName + " of the expected kind");
    }

private:
    std::unique_ptr<Object> createObject(const ControlDescription& description);
    void bindEvents(const FormDescription& description, ErrorBoundary& boundary);

    const MethodTable& m_methods;
    std::string m_name;
    NativePtr<NativeWindow> m_native;
    std::vector<std::unique_ptr<Object>> m_objects;
};

} // namespace platform
