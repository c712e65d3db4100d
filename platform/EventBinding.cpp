#include "platform/EventBinding.h"

#include "platform/Application.h"

namespace platform {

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

void dispatchEvent(Form& form, int handler, QObject* sender)
{
    Application::instance().guard([&] {
        // Called through the form's own generated method table, so that an error raised in the
        // handler meets no library code on its way back here.
        void* arguments[] = { nullptr, &sender };
        form.qt_metacall(QMetaObject::InvokeMetaMethod, handler, arguments);
    });
}

} // namespace platform
