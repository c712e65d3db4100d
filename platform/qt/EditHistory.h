// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

namespace platform {

// Keeps an edit box's undo history to its last edit; without it the history would grow with
// every edit for as long as the program runs. The older edits are dropped when an edit is
// finished: the box takes Enter or hands the focus to another control. The window losing the
// activation finishes nothing. Dropping them is invisible: text, caret and selection stay, and
// Undo still undoes the last edit.
class EditHistory : public QObject {
public:
    explicit EditHistory(QLineEdit& edit);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void finishEdit();
    void followTheProgram();

    QLineEdit& m_edit;
    QString m_before; // the text when the last edit was finished, or the program set it
    bool m_edited = false; // since then
};

} // namespace platform
