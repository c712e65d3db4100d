// SPDX-License-Identifier: MIT

// The standard controls on Qt's widgets, with what the original platform's controls do beyond
// them: labels sized to their captions, edit boxes to their font, an edit's undo history kept
// to its last edit, pastes that wait for no other program, and Return clicking the focused
// button.

#include "platform/StandardControls.h"
#include "platform/qt/AccessibleImage.h"
#include "platform/qt/EditHistory.h"
#include "platform/qt/PastingEdit.h"
#include "platform/qt/QtNative.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <utility>

namespace platform {

namespace {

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

NativePtr<NativeControl> placed(QWidget* widget, const ControlDescription& description)
{
    widget->setObjectName(toQString(description.name));
    if (description.geometry)
        widget->setGeometry(toQRect(*description.geometry));
    if (!description.accessibleName.empty())
        widget->setAccessibleName(toQString(description.accessibleName));
    const QString accessibleDescription = toQString(description.accessibleDescription);
    if (!accessibleDescription.isEmpty())
        widget->setAccessibleDescription(accessibleDescription);
    return NativePtr<NativeControl>(new NativeControl { widget, accessibleDescription });
}

void destroyNative(NativeControl* native)
{
    delete native->widget;
    delete native;
}

namespace toolkit {

NativePtr<NativeControl> createButton(
    NativeWindow& form, const ControlDescription& description, Button& button)
{
    auto* widget = new QPushButton(toQString(description.text), form.window.get());
    new ReturnClicks(*widget); // owned by the button
    QObject::connect(widget, &QPushButton::clicked, [&button] { button.clicked(); });
    return placed(widget, description);
}

NativePtr<NativeControl> createEdit(
    NativeWindow& form, const ControlDescription& description, Control& /*edit*/)
{
    auto* widget = new PastingEdit(toQString(description.text), form.window.get());
    NativePtr<NativeControl> native = placed(widget, description);
    widget->resize(widget->width(), widget->sizeHint().height());
    new EditHistory(*widget); // owned by the edit
    return native;
}

NativePtr<NativeControl> createLabel(
    NativeWindow& form, const ControlDescription& description, Control& /*label*/)
{
    auto* widget = new QLabel(toQString(description.text), form.window.get());
    NativePtr<NativeControl> native = placed(widget, description);
    widget->adjustSize();
    return native;
}

picture::Rect geometry(const NativeControl& control)
{
    return toRect(control.widget->geometry());
}

bool isVisible(const NativeControl& control)
{
    return control.widget->isVisible();
}

bool hasFocus(const NativeControl& control)
{
    return control.widget->hasFocus();
}

void setFocus(NativeControl& control)
{
    control.widget->setFocus();
}

std::string text(const NativeControl& control)
{
    if (const auto* button = qobject_cast<const QPushButton*>(control.widget))
        return button->text().toStdString();
    if (const auto* edit = qobject_cast<const QLineEdit*>(control.widget))
        return edit->text().toStdString();
    if (const auto* label = qobject_cast<const QLabel*>(control.widget))
        return label->text().toStdString();
    return {};
}

void setText(NativeControl& control, const std::string& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control.widget))
        edit->setText(toQString(text));
}

std::string accessibleName(const NativeControl& control)
{
    return control.widget->accessibleName().toStdString();
}

// Told once, from the event loop, of the last description set before it runs.
void tellAccessibleDescription(NativeControl& control, const std::string& description)
{
    control.description = toQString(description);
    if (std::exchange(control.descriptionChangeToTell, true))
        return;
    QTimer::singleShot(0, control.widget.data(), [&control] {
        control.descriptionChangeToTell = false;
        control.widget->setAccessibleDescription(control.description);
        announceDescription(*control.widget, control.description);
    });
}

void click(NativeControl& button)
{
    static_cast<QPushButton&>(*button.widget).click();
}

void setBuddy(NativeControl& label, NativeControl& buddy)
{
    static_cast<QLabel&>(*label.widget).setBuddy(buddy.widget);
}

} // namespace toolkit

} // namespace platform
