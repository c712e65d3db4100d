// SPDX-License-Identifier: MIT

#include "platform/qt/IconName.h"

#include <QGuiApplication>
#include <QtGui/qtguiglobal.h>

#if QT_CONFIG(xcb)
#include "platform/qt/X11Connection.h"
#endif

namespace platform {

#if QT_CONFIG(xcb)

namespace {

// Writes a window's icon name straight to the X server as two properties, one in Latin-1 and one
// in UTF-8, and does nothing without an X11 connection.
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
    xcb_connection_t* connection = qtX11Connection();
    if (!connection)
        return;
    // winId creates the native window if the widget has none yet.
    const auto id = static_cast<xcb_window_t>(window.winId());
    // Characters outside Latin-1 are lost here; the UTF-8 property below keeps them.
    setText(connection, id, XCB_ATOM_WM_ICON_NAME, XCB_ATOM_STRING, name.toLatin1());
    const auto [iconName, utf8] = internAtoms<2>(connection, { "_NET_WM_ICON_NAME", "UTF8_STRING" });
    setText(connection, id, iconName, utf8, name.toUtf8());
    // xcb buffers requests; without the flush the name could wait until something else sends the
    // buffer.
    xcb_flush(connection);
}

#else

void setIconName(QWidget&, const QString&)
{
}

#endif

} // namespace platform
