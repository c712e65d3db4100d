// SPDX-License-Identifier: MIT

#include "platform/StandardControls.h"

#include "platform/EditHistory.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace platform {

namespace {

void fitToFont(QWidget& control)
{
    if (auto* label = qobject_cast<QLabel*>(&control))
        label->adjustSize();
    else if (auto* edit = qobject_cast<QLineEdit*>(&control))
        edit->resize(edit->width(), edit->sizeHint().height());
}

// Return and keypad Enter click the focused push button, as Space does. Qt leaves that to
// dialogs' buttons.
class ReturnClicks : public QObject {
public:
    explicit ReturnClicks(QPushButton& button)
        : QObject(&button)
        , m_button(button)
    {
        button.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (!enter || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        m_button.click();
        return true;
    }

private:
    QPushButton& m_button;
};

} // namespace

void setUpStandardControls(QWidget& form)
{
    for (QWidget* control : form.findChildren<QWidget*>()) {
        fitToFont(*control);
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            new EditHistory(*edit); // owned by the edit
        if (auto* button = qobject_cast<QPushButton*>(control))
            new ReturnClicks(*button); // owned by the button
    }
}

} // namespace platform
