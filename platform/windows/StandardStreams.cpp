// SPDX-License-Identifier: MIT

#include "platform/StandardStreams.h"

namespace platform {

// The C runtime keeps descriptors 0 to 2 for the standard streams, with or without a handle
// behind them (a program of the GUI subsystem has none), so no file opened later takes them.
void openClosedStandardStreams()
{
}

} // namespace platform
