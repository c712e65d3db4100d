// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

namespace platform {

// Where the errors that event handlers raise end: a form runs each handler through the
// boundary it was built with. The application object is the program's.
class ErrorBoundary {
public:
    // Runs the action; whatever it raises goes to the default error report, never further.
    virtual void guard(const std::function<void()>& action) noexcept = 0;

protected:
    ErrorBoundary() = default;
    ~ErrorBoundary() = default;
    ErrorBoundary(const ErrorBoundary&) = default;
    ErrorBoundary& operator=(const ErrorBoundary&) = default;
};

} // namespace platform
