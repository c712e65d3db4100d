#pragma once

#include "app/picture/Bitmap.h"

#include <filesystem>
#include <string>

namespace support {

// "" when the bitmap equals the reference PNG pixel for pixel; otherwise one line saying how
// they differ (sizes, or how many pixels, the first one with both colours, and the box around
// them). When the environment variable AUTOBUS_DIFF_DIR names a folder, a failed comparison
// also leaves <reference stem>.actual.png (our picture) and <reference stem>.diff.png there
// (the reference faded, differing pixels red). A reference that cannot be read throws.
std::string pictureDifferences(const picture::Bitmap& actual, const std::filesystem::path& referencePng);

} // namespace support
