// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// What a form holds and what raises its events: a control or a timer. It is the Sender the
// handlers get. Its events are bound by the property that names them (ControlClasses.h).
class Object {
public:
    explicit Object(std::string name);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return m_name; }

    using Handler = std::function<void()>;
    void bind(std::string_view property, Handler handler);

protected:
    // Runs the handler bound to the event; an event without one does nothing.
    void raise(std::string_view property) const;

private:
    std::string m_name;
    std::vector<std::pair<std::string, Handler>> m_handlers;
};

} // namespace platform
