// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace platform {

// Why the window cannot show on the screen Qt opened, for the one line the program ends with;
// empty when it can. Qt's X11 platform has no paint engine below 15 bits a pixel: an 8-bit
// screen leaves every window black, and an edit box's caret crashes the program.
std::string screenDepthFault();

} // namespace platform
