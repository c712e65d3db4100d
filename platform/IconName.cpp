// SPDX-License-Identifier: MIT

#include "platform/IconName.h"

#include <QGuiApplication>
#include <QtGui/qtguiglobal.h>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdlib>
#include <string>
#endif

namespace platform {

#if QT_CONFIG(xcb)

namespace {

// Writes a window's icon name straight to the X server, as Latin-1 in the older property and as
// UTF-8 in the newer one. Atoms without a predefined number are asked for by name here, and a
// request that fails yields XCB_ATOM_NONE, on which setText() writes nothing.
xcb_atom_t atom(xcb_connection_t* connection, const std::string& name)
{
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data());
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t { XCB_ATOM_NONE };
    // The reply is allocated by xcb and owned by the caller; free() accepts the null of a failed
    // request.
    std::free(reply);
    return found;
}

void setText(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
    const QByteArray& text)
{
    if (property == XCB_ATOM_NONE || type == XCB_ATOM_NONE)
        return;
    // The 8 is the width of a unit in bits, so the length counts bytes.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, type, 8,
        static_cast<uint32_t>(text.size()), text.constData());
}

} // namespace

// QWidget::setWindowIconText would say the same, but in this Qt it never reaches the X window.
void setIconName(QWidget& window, const QString& name)
{
    // Qt's offscreen platform offers the X11 interface too, without a connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !connection)
        return;
    // winId() creates the native window if there is none yet.
    const auto id = static_cast<xcb_window_t>(window.winId());
    setText(connection, id, XCB_ATOM_WM_ICON_NAME, XCB_ATOM_STRING, name.toLatin1());
    setText(connection, id, atom(connection, "_NET_WM_ICON_NAME"), atom(connection, "UTF8_STRING"),
        name.toUtf8());
    // Requests wait in xcb's buffer until it is flushed.
    xcb_flush(connection);
}

#else

// A Qt built without xcb has no X window to name, so the call does nothing.
void setIconName(QWidget&, const QString&)
{
}

#endif

} // namespace platform
