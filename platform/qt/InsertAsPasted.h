// SPDX-License-Identifier: MIT

#pragma once

class QLineEdit;
class QString;

namespace platform {

// Puts `text` in place of the edit's selection, or at its cursor, as Qt's own paste does: one
// step of Undo of its own, not joined to the typing before or after it. Empty text removes
// the selection, if there is one.
void insertAsPasted(QLineEdit& edit, const QString& text);

} // namespace platform
