// SPDX-License-Identifier: MIT

// The standard controls on Qt's widgets, with what the original platform's controls do beyond
// them: labels sized to their captions, edit boxes to their font, an edit's undo history kept
// to its last edit, and Return clicking the focused button.

#include "platform/StandardControls.h"
#include "platform/qt/EditHistory.h"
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

template<class Widget> Widget& widget(const Control& control)
{
    return static_cast<Widget&>(widgetOf(control));
}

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

Control::Control(const ControlDescription& description, NativePtr<NativeControl> native)
    : Object(description.name)
    , m_native(std::move(native))
{
}

Control::~Control() = default;

picture::Rect Control::geometry() const
{
    return toRect(widgetOf(*this).geometry());
}

bool Control::isVisible() const
{
    return widgetOf(*this).isVisible();
}

bool Control::hasFocus() const
{
    return widgetOf(*this).hasFocus();
}

void Control::setFocus()
{
    widgetOf(*this).setFocus();
}

std::string Control::accessibleName() const
{
    return widgetOf(*this).accessibleName().toStdString();
}

std::string Control::accessibleDescription() const
{
    return m_native->description.toStdString();
}

// A handler may describe a control more than once, as a command draws; a screen reader is
// told once, from the event loop, of the description the handler left.
void Control::setAccessibleDescription(const std::string& description)
{
    NativeControl& native = *m_native;
    native.description = toQString(description);
    if (std::exchange(native.descriptionChangeToTell, true))
        return;
    QTimer::singleShot(0, native.widget.data(), [&native] {
        native.descriptionChangeToTell = false;
        native.widget->setAccessibleDescription(native.description);
    });
}

Button::Button(Form& form, const ControlDescription& description)
    : Control(description, placed(new QPushButton(&windowOf(form)), description))
{
    auto& button = widget<QPushButton>(*this);
    button.setText(toQString(description.text));
    new ReturnClicks(button); // owned by the button
    QObject::connect(&button, &QPushButton::clicked, [this] { clicked(); });
}

std::string Button::text() const
{
    return widget<QPushButton>(*this).text().toStdString();
}

void Button::click()
{
    widget<QPushButton>(*this).click();
}

Edit::Edit(Form& form, const ControlDescription& description)
    : Control(description, placed(new QLineEdit(&windowOf(form)), description))
{
    auto& edit = widget<QLineEdit>(*this);
    edit.setText(toQString(description.text));
    edit.resize(edit.width(), edit.sizeHint().height());
    new EditHistory(edit); // owned by the edit
}

std::string Edit::text() const
{
    return widget<QLineEdit>(*this).text().toStdString();
}

void Edit::setText(const std::string& text)
{
    widget<QLineEdit>(*this).setText(toQString(text));
}

Label::Label(Form& form, const ControlDescription& description)
    : Control(description, placed(new QLabel(&windowOf(form)), description))
{
    auto& label = widget<QLabel>(*this);
    label.setText(toQString(description.text));
    label.adjustSize();
}

std::string Label::text() const
{
    return widget<QLabel>(*this).text().toStdString();
}

void Label::setBuddy(Control& buddy)
{
    widget<QLabel>(*this).setBuddy(&widgetOf(buddy));
}

} // namespace platform
