// SPDX-License-Identifier: MIT

#pragma once

#include "picture/Bitmap.h"

#include <filesystem>
#include <string>

namespace replay {

// The bitmap as the reference renderer writes it: "P6\n<w> <h>\n255\n", then R, G, B per pixel.
std::string ppmBytes(const picture::Bitmap& bitmap);

// Writes ppmBytes to the file; false when it cannot be written.
bool writePpm(const picture::Bitmap& bitmap, const std::filesystem::path& file);

} // namespace replay
