// SPDX-License-Identifier: MIT

#pragma once

#include "picture/Color.h"

namespace picture::raster {

// The two pens GDI draws exactly here: a width of 1 or less (0 and negative widths too) is the
// cosmetic one-pixel pen; any width of 2 or more is drawn as the geometric width-2 pen with
// round ends and joins (wider pens are not drawn wider).
enum class PenKind { Thin, Wide };

inline PenKind penKind(int width)
{
    return width <= 1 ? PenKind::Thin : PenKind::Wide;
}

struct Paint {
    PenKind pen = PenKind::Thin;
    Color penColor = 0;
    Color brushColor = 0;
};

} // namespace picture::raster
