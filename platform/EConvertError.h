#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Raised when a text is not an integer; the message quotes the whole text.
class EConvertError : public std::runtime_error {
public:
    explicit EConvertError(const std::string& message)
        : std::runtime_error(message)
        , m_message(message)
    {
    }

    // The whole message; what() ends early when the quoted text holds a NUL character.
    const std::string& message() const { return m_message; }

private:
    std::string m_message;
};

} // namespace platform
