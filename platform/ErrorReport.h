// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace platform {

// The text of the default error report's box: the message, a full stop unless it is empty or
// has one, an empty line and the two choices. UTF-8.
std::string errorReportText(const std::string& message);

// What the user answered: OK ignores the error; Cancel, Esc and the close button kill the
// program.
enum class ErrorAnswer { Ignore, Kill };

} // namespace platform
