// SPDX-License-Identifier: MIT

#include "platform/qt/EditHistory.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <algorithm>

namespace platform {

namespace {

struct Caret {
    int position = 0;
    int anchor = 0; // where the selection starts from; the position itself without one

    static Caret of(const QLineEdit& edit)
    {
        const int position = edit.cursorPosition();
        if (!edit.hasSelectedText())
            return { position, position };
        const int start = edit.selectionStart();
        return { position, position == start ? edit.selectionEnd() : start };
    }

    void restore(QLineEdit& edit) const
    {
        if (anchor == position)
            edit.setCursorPosition(position);
        else
            edit.setSelection(anchor, position - anchor);
    }
};

// A cut between the two halves of a surrogate pair moves before the pair.
int keepPairWhole(const QString& text, int cut)
{
    return cut > 0 && cut < text.size() && text.at(cut).isLowSurrogate() ? cut - 1 : cut;
}

// What turns one text into another: the part between what the two share at their start and
// at their end, [start, end) of the first, replaced by `inserted`.
struct Change {
    int start = 0;
    int end = 0;
    QString inserted;
};

Change changeBetween(const QString& before, const QString& after)
{
    const int shorter = static_cast<int>(std::min(before.size(), after.size()));
    int start = 0;
    while (start < shorter && before.at(start) == after.at(start))
        ++start;
    start = std::min(keepPairWhole(before, start), keepPairWhole(after, start));
    int shared = 0; // characters shared at the end
    while (shared < shorter - start
        && before.at(before.size() - 1 - shared) == after.at(after.size() - 1 - shared))
        ++shared;
    if (shared > 0 && before.at(before.size() - shared).isLowSurrogate())
        --shared;
    return { start, static_cast<int>(before.size()) - shared,
        after.mid(start, after.size() - shared - start) };
}

// Makes the change from the box's text to `after` as one edit, so that one Undo gives the
// text back.
void replaceAsOneEdit(QLineEdit& edit, const QString& after)
{
    const Change change = changeBetween(edit.text(), after);
    edit.setSelection(change.start, change.end - change.start);
    edit.insert(change.inserted);
}

} // namespace

EditHistory::EditHistory(QLineEdit& edit)
    : QObject(&edit)
    , m_edit(edit)
    , m_before(edit.text())
{
    connect(&edit, &QLineEdit::textEdited, this, [this] { m_edited = true; });
    connect(&edit, &QLineEdit::returnPressed, this, &EditHistory::finishEdit);
    edit.installEventFilter(this);
}

bool EditHistory::eventFilter(QObject* /*watched*/, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Another program coming to the front, or a context menu opening, ends no edit.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            finishEdit();
        break;
    }
    // What a person's change begins with: keys, an input method, a paste with the middle
    // button, a drop, the context menu.
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::Drop:
    case QEvent::ContextMenu:
        followTheProgram();
        break;
    default:
        break;
    }
    return false;
}

// The program's setText drops Qt's history, for Undo and Redo alike, and tells nothing when
// the text stays as it was. The next edit starts from the text it set.
void EditHistory::followTheProgram()
{
    if (m_edit.isUndoAvailable() || m_edit.isRedoAvailable())
        return;
    m_before = m_edit.text();
    m_edited = false;
}

// Setting the text drops the whole history; the last edit is then made again as one edit.
// Qt's own Undo would not do to find the text before it: one of its steps may reach back
// into the edit finished before.
void EditHistory::finishEdit()
{
    followTheProgram();
    if (!m_edited)
        return;
    const QString text = m_edit.text();
    const Caret caret = Caret::of(m_edit);
    m_edit.setText(m_before);
    if (m_before != text)
        replaceAsOneEdit(m_edit, text);
    caret.restore(m_edit);
    m_before = text;
    m_edited = false;
}

} // namespace platform
