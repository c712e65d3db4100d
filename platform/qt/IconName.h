// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QWidget>

namespace platform {

// Sets the name that task lists and iconified windows show for a top-level window: on X11 its
// icon name (WM_ICON_NAME and _NET_WM_ICON_NAME). Elsewhere it does nothing.
void setIconName(QWidget& window, const QString& name);

} // namespace platform
