// SPDX-License-Identifier: MIT

#pragma once

#include "picture/Bitmap.h"
#include "tools/replay/Player.h"

#include <filesystem>
#include <span>
#include <string>

namespace support {

// "" when the bitmap equals the reference PNG pixel for pixel; otherwise one line saying how
// they differ (sizes, or how many pixels, the first one with both colours, and the box around
// them). When the environment variable AUTOBUS_DIFF_DIR names a folder, a failed comparison
// also leaves <reference stem>.actual.png (our picture) and <reference stem>.diff.png there
// (the reference faded, differing pixels red). A reference that cannot be read throws.
std::string pictureDifferences(const picture::Bitmap& actual, const std::filesystem::path& referencePng);

// The same, given the script steps that drew the picture; a difference then also names the last
// step whose change box holds the first differing pixel, the likeliest to have drawn it wrong.
std::string pictureDifferences(const picture::Bitmap& actual, const std::filesystem::path& referencePng,
    std::span<const replay::DrawnStep> steps);

} // namespace support
