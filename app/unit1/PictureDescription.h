// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <cstdint>

// What the picture shows, in Slovak like the rest of the window, for screen readers.
namespace unit1 {

QString nothingDrawnDescription();
// The bus as "Autobus" draws it for these counts (windows already at most 6): no windows for
// a count below 1, and faces in the first windows only.
QString busDescription(std::int32_t windows, std::int32_t faces);
QString whitePictureDescription(bool wheelsTurn);

} // namespace unit1
