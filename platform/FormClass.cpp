// SPDX-License-Identifier: MIT

#include "platform/FormClass.h"

#include <algorithm>

namespace platform {

// An entry with an empty handler is skipped even if its name matches. The pointer leads into the
// table's own vector.
const PublishedMethod* MethodTable::handler(std::string_view name) const
{
    const auto found = std::find_if(m_methods.begin(), m_methods.end(),
        [&](const PublishedMethod& method) { return method.name == name && method.handler; });
    return found == m_methods.end() ? nullptr : &*found;
}

} // namespace platform
