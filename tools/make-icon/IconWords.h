// SPDX-License-Identifier: MIT

#pragma once

#include "tools/make-icon/Icon.h"

#include <filesystem>
#include <vector>

namespace icon {

// Writes the icons as the window icon is compiled into the program, the layout of X11's
// _NET_WM_ICON: for each icon its width and height, then one 0xAARRGGBB word a pixel, rows
// top to bottom; every word 32 bits in this machine's byte order. Throws std::runtime_error
// when it cannot.
void saveIconWords(const std::vector<Icon>& icons, const std::filesystem::path& file);

} // namespace icon
