// SPDX-License-Identifier: MIT

#include "platform/Object.h"

#include <algorithm>

namespace platform {

// Keeps an object's name and its event handlers in the order they were bound; raise() searches
// that list from the front, so of two handlers bound to one property only the first runs.
Object::Object(std::string name)
    : m_name(std::move(name))
{
}

Object::~Object() = default;

void Object::bind(std::string_view property, Handler handler)
{
    m_handlers.emplace_back(property, std::move(handler));
}

void Object::raise(std::string_view property) const
{
    const auto bound = std::find_if(
        m_handlers.begin(), m_handlers.end(), [&](const auto& handler) { return handler.first == property; });
    if (bound != m_handlers.end())
        bound->second();
}

} // namespace platform
