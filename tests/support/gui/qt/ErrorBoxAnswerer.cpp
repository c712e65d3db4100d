// SPDX-License-Identifier: MIT

#include "tests/support/gui/ErrorBoxAnswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// A 5 ms timer drives the whole exchange: each tick looks for the open error report, and the first
// one that meets the caller's condition is copied into toolkit-free values and then answered. The
// timer also fires inside the modal box's own event loop, which is how a box that holds up its
// opener can still be answered. After that the timer is stopped, so one object answers one box.
struct ErrorBoxAnswerer::Watch {
    QTimer poll;
};

namespace {

// Qt reports NoButton for a button that is not one of its standard ones, so such a button becomes
// None, while a standard one such as Yes becomes Other.
SeenErrorBox::Button buttonOf(const QMessageBox& box, QAbstractButton* button)
{
    switch (box.standardButton(button)) {
    case QMessageBox::Ok:
        return SeenErrorBox::Button::Ok;
    case QMessageBox::Cancel:
        return SeenErrorBox::Button::Cancel;
    case QMessageBox::NoButton:
        return SeenErrorBox::Button::None;
    default:
        return SeenErrorBox::Button::Other;
    }
}

SeenErrorBox seenIn(const QMessageBox& box)
{
    SeenErrorBox seen { box.windowTitle().toStdString(), box.text().toStdString(),
        box.icon() == QMessageBox::Critical, {}, SeenErrorBox::Button::None, SeenErrorBox::Button::None };
    for (QAbstractButton* button : box.buttons())
        seen.buttons.push_back(buttonOf(box, button));
    if (box.defaultButton())
        seen.defaultButton = buttonOf(box, box.defaultButton());
    // The focus may be on no widget or on one that is not a button; the cast then gives null and
    // the field stays None.
    if (auto* focused = qobject_cast<QAbstractButton*>(box.focusWidget()))
        seen.focusedButton = buttonOf(box, focused);
    return seen;
}

} // namespace

ErrorBoxAnswerer::ErrorBoxAnswerer(Reply reply, std::function<bool()> answerWhen)
    : m_reply(reply)
    , m_answerWhen(std::move(answerWhen))
    , m_watch(std::make_unique<Watch>())
{
    // The lambda holds a bare this, which is sound because the timer belongs to m_watch and goes
    // with this object.
    QObject::connect(&m_watch->poll, &QTimer::timeout, [this] { poll(); });
    m_watch->poll.start(5);
}

// Defined here, where Watch is complete, as unique_ptr must be able to delete it.
ErrorBoxAnswerer::~ErrorBoxAnswerer() = default;

bool ErrorBoxAnswerer::waitUntilAnswered(int milliseconds)
{
    return QTest::qWaitFor([this] { return m_answered; }, milliseconds);
}

bool ErrorBoxAnswerer::boxHasTheKeyboard()
{
    const QWidget* box = QApplication::activeModalWidget();
    return box && box->isActiveWindow();
}

void ErrorBoxAnswerer::poll()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (m_answered || !box || box->objectName() != QLatin1String("errorReport") || !m_answerWhen())
        return;
    m_seen = seenIn(*box);
    // Set before the reply, so a tick during the closing of the box cannot answer twice.
    m_answered = true;
    m_watch->poll.stop();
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
