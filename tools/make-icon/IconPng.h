// SPDX-License-Identifier: MIT

#pragma once

#include "tools/make-icon/Icon.h"

#include <filesystem>

namespace icon {

// Writes the icon as an 8-bit RGBA PNG; throws std::runtime_error when it cannot.
void saveIconPng(const Icon& icon, const std::filesystem::path& file);

} // namespace icon
