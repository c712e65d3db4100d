// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QTimer>
#include <functional>
#include <optional>

// What the error report's box showed.
struct SeenErrorBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QMessageBox::StandardButton focusedButton = QMessageBox::NoButton; // what Enter presses
};

// Answers the next error box as a person would, once it is open and `answerWhen` holds.
class ErrorBoxAnswerer : public QObject {
public:
    enum class Reply { Ok, Cancel, Escape, CloseButton };

    explicit ErrorBoxAnswerer(
        Reply reply, std::function<bool()> answerWhen = [] { return true; });

    // Runs the event loop until the box has been answered; false if none came in time.
    bool waitUntilAnswered(int milliseconds = 5000);
    const std::optional<SeenErrorBox>& seen() const { return m_seen; }

private:
    void poll();

    Reply m_reply;
    std::function<bool()> m_answerWhen;
    QTimer m_poll;
    std::optional<SeenErrorBox> m_seen;
    bool m_answered = false;
};
