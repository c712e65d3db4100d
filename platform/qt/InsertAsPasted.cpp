// SPDX-License-Identifier: MIT

#include "platform/qt/InsertAsPasted.h"

#include <QLineEdit>

namespace platform {

namespace {

// Qt's edit joins an insertion to the one before it in Undo, unless the cursor moved in
// between; a move there and back, with the selection put back, is the one way its public
// interface has to keep the two apart.
void endUndoStep(QLineEdit& edit)
{
    if (edit.text().isEmpty())
        return; // nothing before to join
    const int position = edit.cursorPosition();
    const bool selected = edit.hasSelectedText();
    const int start = edit.selectionStart();
    const int length = static_cast<int>(edit.selectedText().size());
    const int anchor = position == start ? start + length : start;
    edit.setCursorPosition(position > 0 ? position - 1 : position + 1);
    if (selected)
        edit.setSelection(anchor, position - anchor);
    else
        edit.setCursorPosition(position);
}

} // namespace

void insertAsPasted(QLineEdit& edit, const QString& text)
{
    if (text.isEmpty() && !edit.hasSelectedText())
        return;
    endUndoStep(edit);
    edit.insert(text);
    endUndoStep(edit);
}

} // namespace platform
