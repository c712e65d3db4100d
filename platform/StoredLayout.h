// SPDX-License-Identifier: MIT

#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace platform {

class ErrorBoundary;
class Form;

// A form class's stored layout, a Qt Designer file compiled into the program by
// autobus_stored_layouts() (cmake/StoredLayouts.cmake), which makes one of these for each.
class StoredLayout {
public:
    StoredLayout(std::string_view formClass, std::string_view text);

    // The stored layout of that form class, if the program has one.
    static std::optional<std::string_view> of(std::string_view formClass);
};

// Reads the stored layout of the form's class (LayoutReader.h) and builds the form from it,
// its handlers run through the boundary. A missing layout or a fault in it throws: every form
// needs its own.
void loadStoredLayout(Form& form, ErrorBoundary& boundary);

// A new form of the class from its stored layout, with its controls picked up by name.
template<class FormClass> std::unique_ptr<FormClass> formFromStoredLayout(ErrorBoundary& boundary)
{
    auto form = std::make_unique<FormClass>();
    loadStoredLayout(*form, boundary);
    form->layoutLoaded();
    return form;
}

} // namespace platform
