// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <vector>

namespace platform {

// The executable's file name without folder and extension.
std::string programName(char** argv);
// The command line's arguments, as UTF-8.
std::vector<std::string> programArguments(int argc, char** argv);

} // namespace platform
