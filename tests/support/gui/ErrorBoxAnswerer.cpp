// SPDX-License-Identifier: MIT

#include "tests/support/gui/ErrorBoxAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QTest>

// A timer looks every 5 ms for an open modal message box named "errorReport", records what it
// shows and then answers it in the chosen way. Polling is needed because the code that opens a
// modal box is held up until it closes, while timers go on firing in the box's own event loop. One
// object answers one box, since the timer stops with the first.
ErrorBoxAnswerer::ErrorBoxAnswerer(Reply reply, std::function<bool()> answerWhen)
    : m_reply(reply)
    , m_answerWhen(std::move(answerWhen))
{
    connect(&m_poll, &QTimer::timeout, this, &ErrorBoxAnswerer::poll);
    m_poll.start(5);
}

bool ErrorBoxAnswerer::waitUntilAnswered(int milliseconds)
{
    return QTest::qWaitFor([this] { return m_answered; }, milliseconds);
}

void ErrorBoxAnswerer::poll()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // The caller's condition comes last, so it is asked only while an unanswered report is open.
    if (m_answered || !box || box->objectName() != QLatin1String("errorReport") || !m_answerWhen())
        return;
    SeenErrorBox seen { box->windowTitle(), box->text(), box->icon(), {}, QMessageBox::NoButton,
        QMessageBox::NoButton };
    for (QAbstractButton* button : box->buttons())
        seen.buttons << box->standardButton(button);
    if (box->defaultButton())
        seen.defaultButton = box->standardButton(box->defaultButton());
    if (auto* focused = qobject_cast<QAbstractButton*>(box->focusWidget()))
        seen.focusedButton = box->standardButton(focused);
    // What was seen is stored before the reply, because the reply closes the box.
    m_seen = seen;
    m_answered = true;
    m_poll.stop();
    switch (m_reply) {
    case Reply::Ok:
        box->button(QMessageBox::Ok)->click();
        break;
    case Reply::Cancel:
        box->button(QMessageBox::Cancel)->click();
        break;
    case Reply::Escape:
        QTest::keyClick(box, Qt::Key_Escape);
        break;
    case Reply::CloseButton:
        box->close();
        break;
    }
}
