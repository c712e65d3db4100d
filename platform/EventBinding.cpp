// SPDX-License-Identifier: MIT

#include "platform/EventBinding.h"

#include "platform/Application.h"
#include "platform/Timer.h"

#include <QAbstractButton>
#include <QVariant>

namespace platform {

namespace {

int handlerIndex(const Form& form, const QString& name, const QString& control, const char* event)
{
    const QByteArray signature
        = QMetaObject::normalizedSignature((name + QStringLiteral("(QObject*)")).toLatin1());
    const int index = form.metaObject()->indexOfMethod(signature.constData());
    if (index < 0)
        throw Exception(std::string(form.metaObject()->className()) + " has no handler " + name.toStdString()
            + "(Sender) for the " + event + " of " + control.toStdString());
    return index;
}

// An error the handler raises ends it here and goes to the application's default error
// report: nothing escapes into the event loop.
void dispatchEvent(Form& form, int handler, QObject* sender)
{
    Application::instance().guard([&] {
        // Called through the form's own generated method table, so that an error raised in the
        // handler meets no library code on its way back here.
        void* arguments[] = { nullptr, &sender };
        form.qt_metacall(QMetaObject::InvokeMetaMethod, handler, arguments);
    });
}

template<class Control, class Signal>
void bindEvent(Form& form, QObject& object, const char* property, Signal signal, const char* event)
{
    auto* control = qobject_cast<Control*>(&object);
    const QVariant name = object.property(property);
    if (!control || !name.isValid())
        return;
    const int handler = handlerIndex(form, name.toString(), object.objectName(), event);
    QObject::connect(
        control, signal, &form, [&form, handler, control] { dispatchEvent(form, handler, control); });
}

} // namespace

bool isEventProperty(const QObject& control, const QByteArray& property)
{
    return (property == "OnClick" && qobject_cast<const QAbstractButton*>(&control))
        || (property == "OnTimer" && qobject_cast<const Timer*>(&control));
}

void bindEvents(Form& form)
{
    for (QWidget* control : form.findChildren<QWidget*>()) {
        bindEvent<QAbstractButton>(form, *control, "OnClick", &QAbstractButton::clicked, "click");
        bindEvent<Timer>(form, *control, "OnTimer", &Timer::timeout, "tick");
    }
}

} // namespace platform
