// SPDX-License-Identifier: MIT

#include "platform/StandardStreams.h"

namespace platform {

// A page's module always has its standard streams: the browser's console takes them.
void openClosedStandardStreams()
{
}

} // namespace platform
