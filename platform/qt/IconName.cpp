// SPDX-License-Identifier: MIT

#include "platform/qt/IconName.h"

#include <QGuiApplication>
#include <QtGui/qtguiglobal.h>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <string>
#endif

namespace platform {

#if QT_CONFIG(xcb)

namespace {

// Both asked for before either answer is awaited: one round trip to the server.
std::array<xcb_atom_t, 2> atoms(xcb_connection_t* connection, const std::array<std::string, 2>& names)
{
    std::array<xcb_intern_atom_cookie_t, 2> cookies {};
    for (std::size_t i = 0; i < names.size(); ++i)
        cookies[i] = xcb_intern_atom(connection, 0, static_cast<uint16_t>(names[i].size()), names[i].data());
    std::array<xcb_atom_t, 2> found {};
    for (std::size_t i = 0; i < names.size(); ++i) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookies[i], nullptr);
        found[i] = reply ? reply->atom : xcb_atom_t { XCB_ATOM_NONE };
        std::free(reply);
    }
    return found;
}

void setText(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property, xcb_atom_t type,
    const QByteArray& text)
{
    if (property == XCB_ATOM_NONE || type == XCB_ATOM_NONE)
        return;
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
    const auto id = static_cast<xcb_window_t>(window.winId());
    setText(connection, id, XCB_ATOM_WM_ICON_NAME, XCB_ATOM_STRING, name.toLatin1());
    const auto [iconName, utf8] = atoms(connection, { "_NET_WM_ICON_NAME", "UTF8_STRING" });
    setText(connection, id, iconName, utf8, name.toUtf8());
    xcb_flush(connection);
}

#else

void setIconName(QWidget&, const QString&)
{
}

#endif

} // namespace platform
