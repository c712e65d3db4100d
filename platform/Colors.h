// SPDX-License-Identifier: MIT

#pragma once

#include "picture/Color.h"

namespace platform {

// The platform's named colours, as 0x00BBGGRR values.
constexpr picture::Color clBlack = 0x000000;
constexpr picture::Color clWhite = 0xFFFFFF;
constexpr picture::Color clRed = 0x0000FF;
constexpr picture::Color clYellow = 0x00FFFF;
constexpr picture::Color clAqua = 0xFFFF00;
constexpr picture::Color clGray = 0x808080;
constexpr picture::Color clGreen = 0x008000;

} // namespace platform
