// SPDX-License-Identifier: MIT

#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace platform {

class Form;

// A form class's stored layout, a Qt Designer file compiled into the program by
// autobus_stored_layouts() (cmake/StoredLayouts.cmake), which makes one of these for each.
class StoredLayout {
public:
    StoredLayout(std::string_view formClass, std::string_view text);

    // The stored layout of that form class, if the program has one.
    static std::optional<std::string_view> of(std::string_view formClass);
};

// Reads the stored layout of the form's class (LayoutReader.h) and builds the form from it.
// A fault in the layout throws; so does a missing layout when layoutRequired is set, else the
// form stays without a window.
void loadStoredLayout(Form& form, bool layoutRequired);

// A new form of the class from its stored layout, with its controls picked up by name.
template<class FormClass> std::unique_ptr<FormClass> formFromStoredLayout(bool layoutRequired)
{
    auto form = std::make_unique<FormClass>();
    loadStoredLayout(*form, layoutRequired);
    form->layoutLoaded();
    return form;
}

} // namespace platform
