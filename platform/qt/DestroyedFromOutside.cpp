// SPDX-License-Identifier: MIT

#include "platform/qt/DestroyedFromOutside.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QtGui/qtguiglobal.h>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace platform {

namespace {

// A child of the widget, so that it is gone with it.
class DestructionWatch : public QObject, public QAbstractNativeEventFilter {
public:
    DestructionWatch(QWidget& window, std::function<void()> action)
        : QObject(&window)
        , m_window(window)
        , m_action(std::move(action))
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~DestructionWatch() override { QCoreApplication::instance()->removeNativeEventFilter(this); }
    DestructionWatch(const DestructionWatch&) = delete;
    DestructionWatch& operator=(const DestructionWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) override
    {
        if (eventType == "xcb_generic_event_t" && isOurWindowsDestruction(message))
            QMetaObject::invokeMethod(this, m_action, Qt::QueuedConnection);
        return false;
    }

private:
    bool isOurWindowsDestruction([[maybe_unused]] const void* message) const
    {
#if QT_CONFIG(xcb)
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY)
            return false;
        // Once Qt destroys the window itself, the widget has no id, or a new one.
        const WId id = m_window.internalWinId();
        return id != 0 && reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window == id;
#else
        return false;
#endif
    }

    QWidget& m_window;
    std::function<void()> m_action;
};

} // namespace

void whenDestroyedFromOutside(QWidget& window, std::function<void()> action)
{
    new DestructionWatch(window, std::move(action)); // owned by the window
}

} // namespace platform
