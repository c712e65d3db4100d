// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

namespace platform {

// The standard controls of a form as the original platform has them, beyond what Qt's own
// widgets do:
// - labels take the size of their captions and edit boxes the height of their font (a stored
//   layout holds the sizes at the design font);
// - an edit box keeps its undo history to its last edit (EditHistory.h);
// - Return and keypad Enter click the focused push button; in an edit box they do nothing.
void setUpStandardControls(QWidget& form);

} // namespace platform
