// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>
#include <functional>

namespace platform {

// Runs the action from the event loop when another program destroys the top-level widget's
// window (xdotool windowclose, a broken desktop). Qt does not notice: the widget would stay
// shown and modal to nobody. Only X11 windows can be destroyed so; elsewhere it does nothing.
// The watch ends with the widget.
void whenDestroyedFromOutside(QWidget& window, std::function<void()> action);

} // namespace platform
