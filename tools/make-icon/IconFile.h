// SPDX-License-Identifier: MIT

#pragma once

#include "tools/make-icon/Icon.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace icon {

// The icons as a Windows icon file (.ico), the program's icon resource: each one a 32-bit
// bitmap with its alpha channel, and the 1-bit mask that older readers draw with.
std::vector<std::uint8_t> iconFileBytes(const std::vector<Icon>& icons);

// Writes iconFileBytes(icons) to file; throws std::runtime_error when it cannot.
void saveIconFile(const std::vector<Icon>& icons, const std::filesystem::path& file);

} // namespace icon
