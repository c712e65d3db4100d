// SPDX-License-Identifier: MIT

#include "platform/qt/PastingEdit.h"

#include "platform/qt/EditContextMenu.h"
#include "platform/qt/InsertAsPasted.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace platform {

PastingEdit::PastingEdit(const QString& text, QWidget* parent)
    : QLineEdit(text, parent)
{
}

// The paste keys of Qt's edit: Ctrl+V, Shift+Insert and the Paste key paste the clipboard;
// on X11, Ctrl+Shift+Insert pastes the selection.
void PastingEdit::keyPressEvent(QKeyEvent* event)
{
    if (isReadOnly() || !event->matches(QKeySequence::Paste)) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    const bool selection = QGuiApplication::platformName() == QLatin1String("xcb")
        && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) && event->key() == Qt::Key_Insert;
    pasteWhenItComes(selection ? QClipboard::Selection : QClipboard::Clipboard);
    event->accept();
}

// The middle button pastes the selection where the press put the cursor, as Qt's edit does.
void PastingEdit::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::MiddleButton || isReadOnly()
        || !QGuiApplication::clipboard()->supportsSelection()) {
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    deselect();
    pasteWhenItComes(QClipboard::Selection);
    event->accept();
}

void PastingEdit::contextMenuEvent(QContextMenuEvent* event)
{
    if (isReadOnly()) { // Qt's own menu then has no Paste and does not ask for the text
        QLineEdit::contextMenuEvent(event);
        return;
    }
    QMenu* menu = editContextMenu(*this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

PastingEdit::Place PastingEdit::place() const
{
    return { text(), cursorPosition(), selectionStart(), selectionLength() };
}

// A paste asked for again while the text is on its way, in the same place, pastes once more
// when it comes, as pressing Ctrl+V twice does; one asked for elsewhere or from the other
// selection replaces it.
void PastingEdit::pasteWhenItComes(QClipboard::Mode mode)
{
    const Place here = place();
    if (m_pending && mode == m_pendingMode && here == m_pendingPlace) {
        ++m_pendingTimes;
        return;
    }
    m_pendingMode = mode;
    m_pendingPlace = here;
    m_pendingTimes = 1;
    m_pending = readText(mode, [this](const std::optional<QString>& text) { received(text); });
}

// The text goes in only where the user asked for it: if the box has kept the focus and its
// text, cursor and selection are as they were. A user who has typed, moved the cursor or gone
// to another control or program since has gone on, and text appearing there later would
// surprise them; then, as when the owner gives nothing in time, nothing is pasted.
void PastingEdit::received(const std::optional<QString>& text)
{
    const std::unique_ptr<PendingText> done = std::move(m_pending);
    if (!text || !hasFocus() || place() != m_pendingPlace)
        return;
    for (int i = 0; i < m_pendingTimes; ++i)
        insertAsPasted(*this, *text);
}

} // namespace platform
