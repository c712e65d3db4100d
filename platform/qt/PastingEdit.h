// SPDX-License-Identifier: MIT

#pragma once

#include "platform/qt/SelectionText.h"

#include <QClipboard>
#include <QLineEdit>
#include <memory>

namespace platform {

// An edit box whose every way of pasting (the keys, the middle button, the context menu) asks
// for the text and goes on at once, so that an owner of the clipboard that never answers stops
// neither the window nor its timers; the text goes in when it comes.
class PastingEdit : public QLineEdit {
public:
    PastingEdit(const QString& text, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // What the paste was asked for in: the text, the cursor and the selection.
    struct Place {
        QString text;
        int cursor = 0;
        int selectionStart = -1;
        int selectionLength = 0;
        bool operator==(const Place&) const = default;
    };

    Place place() const;
    void pasteWhenItComes(QClipboard::Mode mode);
    void received(const std::optional<QString>& text);

    std::unique_ptr<PendingText> m_pending;
    QClipboard::Mode m_pendingMode = QClipboard::Clipboard;
    Place m_pendingPlace;
    int m_pendingTimes = 0; // pastes asked for while the text was on its way
};

} // namespace platform
