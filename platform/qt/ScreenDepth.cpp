// SPDX-License-Identifier: MIT

#include "platform/qt/ScreenDepth.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {

namespace {

// 15-bit colour, 5 bits each of red, green and blue, is the least Qt paints on.
constexpr int leastDepth = 15;

} // namespace

std::string screenDepthFault()
{
    // The window opens on the primary screen; on X11 its depth is the root window's. A deeper
    // visual beside an 8-bit root is not looked for: Xvfb offers none to try Qt with.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr || screen->depth() >= leastDepth)
        return {};
    return "the screen shows " + std::to_string(screen->depth()) + "-bit colour; the program needs at least "
        + std::to_string(leastDepth) + "-bit";
}

} // namespace platform
