// SPDX-License-Identifier: MIT

#pragma once

#include "picture/Bitmap.h"

#include <filesystem>

namespace support {

// Reads any PNG, an alpha channel laid onto black (tools/png/Png.h); throws std::runtime_error
// when it cannot.
picture::Bitmap loadPng(const std::filesystem::path& file);

// Writes the bitmap as an 8-bit RGB PNG; throws std::runtime_error when it cannot.
void savePng(const picture::Bitmap& bitmap, const std::filesystem::path& file);

} // namespace support
