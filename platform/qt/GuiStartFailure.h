// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <vector>

namespace platform {

// What Qt failed to open when it cannot start the GUI, for the one line the program ends with:
// the display, when the platform is X11 (Qt's default here), else the platform asked for. Read
// as Qt reads them: the last "-platform" argument, else QT_QPA_PLATFORM; the last "-display"
// argument, else DISPLAY. Null variables are unset.
std::string guiStartFailure(
    const std::vector<std::string>& arguments, const char* platformVariable, const char* displayVariable);

} // namespace platform
