// SPDX-License-Identifier: MIT

#include "platform/StandardControls.h"

#include "platform/Events.h"

namespace platform {

void Button::clicked() const
{
    raise(onClick);
}

} // namespace platform
