// SPDX-License-Identifier: MIT

#include "platform/StoredLayout.h"

#include "platform/Exception.h"
#include "platform/Form.h"
#include "platform/LayoutReader.h"

#include <map>
#include <string>

namespace platform {

namespace {

// Filled before main() by the program's own StoredLayout objects.
std::map<std::string_view, std::string_view>& layouts()
{
    // Built on the first call, so StoredLayout objects in other source files can register before
    // main() in whatever order they are constructed.
    static std::map<std::string_view, std::string_view> byClass;
    return byClass;
}

} // namespace

StoredLayout::StoredLayout(std::string_view formClass, std::string_view text)
{
    // Only views are stored, so the class name and the text must outlive the map's use. A second
    // layout for the same class replaces the first.
    layouts()[formClass] = text;
}

std::optional<std::string_view> StoredLayout::of(std::string_view formClass)
{
    // Uses find() because operator[] would add an empty layout for an unknown class.
    const auto found = layouts().find(formClass);
    if (found == layouts().end())
        return std::nullopt;
    return found->second;
}

void loadStoredLayout(Form& form, ErrorBoundary& boundary)
{
    const std::string_view className = form.methodTable().className();
    const auto layout = StoredLayout::of(className);
    if (!layout)
        throw Exception(
            "Resource " + std::string(className) + " not found: every form needs its own stored layout");
    form.build(readLayout(*layout, className), boundary);
}

} // namespace platform
