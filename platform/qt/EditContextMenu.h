// SPDX-License-Identifier: MIT

#pragma once

class QLineEdit;
class QMenu;

namespace platform {

// The edit's context menu with the entries, shortcuts, icons and words of Qt's own, which asks
// the clipboard's owner for its text before it opens and waits for the answer. This one opens
// at once: its Paste is enabled when the text has come and is not empty, and pastes that text.
// The menu is the edit's child.
QMenu* editContextMenu(QLineEdit& edit);

} // namespace platform
