#pragma once

#include "platform/Form.h"

#include <QString>

namespace platform {

// Where a form class keeps its stored layout: the Qt Designer file compiled in as the
// resource ":/forms/<class name>.ui".
QString storedLayoutPath(const char* formClassName);

// Loads the stored layout of the form's class into the form: its controls with their
// geometry, texts and tab order, the form's own position and size, and the bindings of
// events to the form's handlers by name ("OnClick" of a button, "OnTimer" of a timer).
// A fault in the layout (an unknown class, property, tab stop or handler) throws; so does a
// missing layout when layoutRequired is set, else the form stays empty.
void loadStoredLayout(Form& form, bool layoutRequired);

} // namespace platform
