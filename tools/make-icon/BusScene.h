#pragma once

#include "picture/Canvas.h"

namespace icon {

// The program's bus after "Autobus" with 3 windows and 2 faces and one wheel tick, the sky
// filled with the given colour.
void drawBusScene(picture::Canvas& canvas, picture::Color sky);

} // namespace icon
