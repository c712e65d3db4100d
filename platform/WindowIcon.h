// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QIcon>

namespace platform {

// An icon from its pixels: width and height, then one 0xAARRGGBB word a pixel, rows top to
// bottom, 32-bit words in this machine's byte order (the layout of X11's _NET_WM_ICON). The
// window icon is compiled in so, and start-up decodes no image file, nor loads Qt's image
// format plugins to find a decoder. Words of the wrong length give no icon.
QIcon iconFromPixels(const QByteArray& words);

} // namespace platform
