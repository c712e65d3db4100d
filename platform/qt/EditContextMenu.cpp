// SPDX-License-Identifier: MIT

#include "platform/qt/EditContextMenu.h"

#include "platform/qt/InsertAsPasted.h"
#include "platform/qt/SelectionText.h"

#include <QIcon>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <memory>

namespace platform {

namespace {

// Builds a line edit's context menu, labelling its entries from Qt's own translations. The enabled
// states are read once, as the menu is built, so each opening needs a new menu. Paste alone
// changes later: it starts disabled, and a child object of the menu holds the clipboard request
// and the text it brings.
QAction* addEntry(QMenu& menu, const char* words, QKeySequence::StandardKey key, const char* icon)
{
    // Looked up in QLineEdit's translation context, so the words must match Qt's source strings,
    // ampersand included, to be translated.
    QString text = QLineEdit::tr(words);
    // Text after a tab goes into the menu's shortcut column; the action itself gets no shortcut.
    if (key != QKeySequence::UnknownKey)
        text += u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
    QAction* action = menu.addAction(text);
    const QIcon themed = QIcon::fromTheme(QString::fromLatin1(icon));
    if (!themed.isNull())
        action->setIcon(themed);
    return action;
}

// The Paste entry waits for the clipboard's text without holding the menu back.
class PasteEntry : public QObject {
public:
    PasteEntry(QMenu& menu, QLineEdit& edit)
        : QObject(&menu)
        , m_action(addEntry(menu, "&Paste", QKeySequence::Paste, "edit-paste"))
    {
        m_action->setEnabled(false);
        connect(m_action, &QAction::triggered, this, [this, &edit] { insertAsPasted(edit, m_text); });
        // No answer and an empty one end alike: the text is empty and Paste stays disabled.
        m_pending = readText(QClipboard::Clipboard, [this](const std::optional<QString>& text) {
            m_text = text.value_or(QString());
            m_action->setEnabled(!m_text.isEmpty());
        });
    }

private:
    QAction* m_action;
    QString m_text;
    // Declared last, so it is destroyed before the text its callback writes.
    std::unique_ptr<PendingText> m_pending;
};

void addEditing(QMenu& menu, QLineEdit& edit)
{
    // Echo modes other than Normal hide what is typed, so Cut and Copy stay disabled there and
    // keep it off the clipboard.
    const bool plain = edit.echoMode() == QLineEdit::Normal;
    QAction* undo = addEntry(menu, "&Undo", QKeySequence::Undo, "edit-undo");
    undo->setEnabled(edit.isUndoAvailable());
    QObject::connect(undo, &QAction::triggered, &edit, &QLineEdit::undo);
    QAction* redo = addEntry(menu, "&Redo", QKeySequence::Redo, "edit-redo");
    redo->setEnabled(edit.isRedoAvailable());
    QObject::connect(redo, &QAction::triggered, &edit, &QLineEdit::redo);
    menu.addSeparator();
    QAction* cut = addEntry(menu, "Cu&t", QKeySequence::Cut, "edit-cut");
    cut->setEnabled(edit.hasSelectedText() && plain);
    QObject::connect(cut, &QAction::triggered, &edit, &QLineEdit::cut);
    QAction* copy = addEntry(menu, "&Copy", QKeySequence::Copy, "edit-copy");
    copy->setEnabled(edit.hasSelectedText() && plain);
    QObject::connect(copy, &QAction::triggered, &edit, &QLineEdit::copy);
    new PasteEntry(menu, edit); // owned by the menu
    QAction* remove = addEntry(menu, "Delete", QKeySequence::UnknownKey, "edit-delete");
    // Without a selection, del would remove the character after the cursor.
    remove->setEnabled(!edit.text().isEmpty() && edit.hasSelectedText());
    QObject::connect(remove, &QAction::triggered, &edit, &QLineEdit::del);
}

} // namespace

QMenu* editContextMenu(QLineEdit& edit)
{
    auto* menu = new QMenu(&edit);
    menu->setObjectName(QStringLiteral("qt_edit_menu"));
    addEditing(*menu, edit);
    menu->addSeparator();
    QAction* all = addEntry(*menu, "Select All", QKeySequence::SelectAll, "edit-select-all");
    // For "abc", a selection of "ab" leaves the entry enabled and one of "abc" disables it.
    all->setEnabled(!edit.text().isEmpty() && edit.selectedText() != edit.text());
    QObject::connect(all, &QAction::triggered, &edit, &QLineEdit::selectAll);
    return menu;
}

} // namespace platform
