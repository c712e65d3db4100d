// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace platform {

// Starts `count` threads with the default attributes, all at once, and ends them again: empty
// when they all started, else the system's reason why one did not ("Resource temporarily
// unavailable").
std::string threadStartFailure(int count);

} // namespace platform
