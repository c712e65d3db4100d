// SPDX-License-Identifier: MIT

#include "platform/qt/X11Connection.h"

#include <QGuiApplication>

namespace platform {

xcb_connection_t* qtX11Connection()
{
    // Qt's offscreen platform offers the X11 interface too, without a connection.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    return QGuiApplication::platformName() == QLatin1String("xcb") ? connection : nullptr;
}

} // namespace platform
