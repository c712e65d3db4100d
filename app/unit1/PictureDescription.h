// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>

// What the picture shows, in Slovak like the rest of the window, for screen readers. UTF-8.
namespace unit1 {

std::string nothingDrawnDescription();
// The bus as "Autobus" draws it for these counts (windows already at most 6): no windows for
// a count below 1, and faces in the first windows only.
std::string busDescription(std::int32_t windows, std::int32_t faces);
std::string whitePictureDescription(bool wheelsTurn);

} // namespace unit1
