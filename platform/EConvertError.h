// SPDX-License-Identifier: MIT

#pragma once

#include "platform/Exception.h"

namespace platform {

// Raised when a text is not an integer; the message quotes the whole text.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

} // namespace platform
