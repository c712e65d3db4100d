// SPDX-License-Identifier: MIT

#pragma once

#include "platform/Form.h"

#include <QString>

namespace platform {

// Where a form class keeps its stored layout: the Qt Designer file compiled in as the
// resource ":/forms/<class name>.ui".
QString storedLayoutPath(const char* formClassName);

// Reads the stored layout of the form's class, checks it and places it in the form: its
// controls with their geometry and texts, the form's own position and size, the focus on the
// first tab stop. Then sets up the standard controls (StandardControls.h) and binds the
// events by name (EventBinding.h). A fault in the layout (an unknown class, property, tab stop
// or handler) throws; so does a missing layout when layoutRequired is set, else the form stays
// empty.
void loadStoredLayout(Form& form, bool layoutRequired);

} // namespace platform
