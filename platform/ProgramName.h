// SPDX-License-Identifier: MIT

#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// The executable's file name without folder and extension.
std::string programName(char** argv);
// The command line's arguments, as UTF-8.
std::vector<std::string> programArguments(int argc, char** argv);
// The value of the environment variable NAME (both UTF-8); none when it is not set.
std::optional<std::string> programEnvironment(const std::string& name);

} // namespace platform
