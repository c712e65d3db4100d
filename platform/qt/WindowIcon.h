// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QIcon>

namespace platform {

// An icon in one or more sizes from their pixels, in the layout of X11's _NET_WM_ICON: for
// each size its width and height, then one 0xAARRGGBB word a pixel, rows top to bottom; 32-bit
// words in this machine's byte order. The window icon is compiled in so, and start-up decodes
// no image file, nor loads Qt's image format plugins to find a decoder. Words that do not
// fall into whole images give no icon.
QIcon iconFromPixels(const QByteArray& words);

} // namespace platform
