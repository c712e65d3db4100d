// SPDX-License-Identifier: MIT

#pragma once

#include "picture/Bitmap.h"

#include <cstdint>
#include <vector>

namespace icon {

// The colour of the sky in the icon's drawing script: not a colour of the bus, it becomes the
// icon's transparent ground.
constexpr picture::Color keyColour = 0xFF00FF;

// A square RGBA picture, 8 bits a channel, rows top to bottom, bytes R, G, B, A.
struct Icon {
    int size = 0;
    std::vector<std::uint8_t> rgba;
};

// The part of the picture that is not the key colour, shrunk onto a transparent square of
// side size, centred, its proportions kept. Each icon pixel averages the picture pixels it
// covers, so small sizes stay smooth.
Icon shrinkToIcon(const picture::Bitmap& picture, picture::Color key, int size);

} // namespace icon
