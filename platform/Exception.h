// SPDX-License-Identifier: MIT

#pragma once

#include "platform/Backtrace.h"

#include <stdexcept>
#include <string>

namespace platform {

// The base of the errors the platform raises. It remembers where it was raised, for the
// backtrace in the debug log.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message)
        : std::runtime_error(message)
        , m_message(message)
        , m_raisedAt(Backtrace::capture(1)) // from where it is raised
    {
    }

    // The whole message; what() ends early when the message holds a NUL character.
    const std::string& message() const { return m_message; }
    const Backtrace& raisedAt() const { return m_raisedAt; }

private:
    std::string m_message;
    Backtrace m_raisedAt;
};

} // namespace platform
