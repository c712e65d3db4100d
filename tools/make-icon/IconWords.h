// SPDX-License-Identifier: MIT

#pragma once

#include "tools/make-icon/Icon.h"

#include <filesystem>

namespace icon {

// Writes the icon as the window icon is compiled into the program: its width and height, then
// one 0xAARRGGBB word a pixel, rows top to bottom, every word 32 bits in this machine's byte
// order, the layout of an X11 _NET_WM_ICON. Throws std::runtime_error when it cannot.
void saveIconWords(const Icon& icon, const std::filesystem::path& file);

} // namespace icon
