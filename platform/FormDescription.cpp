// SPDX-License-Identifier: MIT

#include "platform/FormDescription.h"

#include <algorithm>

namespace platform {

// Returns the first match or null. The pointer leads into controls, so adding a control can leave
// it dangling.
const ControlDescription* FormDescription::control(const std::string& controlName) const
{
    const auto found = std::find_if(controls.begin(), controls.end(),
        [&](const ControlDescription& control) { return control.name == controlName; });
    return found == controls.end() ? nullptr : &*found;
}

} // namespace platform
