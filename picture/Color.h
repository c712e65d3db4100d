// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace picture {

// A colour as 0x00BBGGRR: red in the low byte, as the program writes its colours.
using Color = std::uint32_t;

} // namespace picture
