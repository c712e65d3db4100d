// SPDX-License-Identifier: MIT

#include "app/unit1/PictureDescription.h"

#include <algorithm>

namespace unit1 {

namespace {

// Slovak nouns after a number: one form for 1, one for 2 to 4, one for 0 and 5 and more.
std::string counted(std::int32_t count, const char* one, const char* twoToFour, const char* many)
{
    const char* noun = count == 1 ? one : (count >= 2 && count <= 4 ? twoToFour : many);
    return std::to_string(count) + " " + noun;
}

} // namespace

std::string nothingDrawnDescription()
{
    return "Zatiaľ nie je nič nakreslené.";
}

std::string busDescription(std::int32_t windows, std::int32_t faces)
{
    const std::int32_t windowsDrawn = std::max(windows, 0);
    const std::int32_t facesDrawn = std::clamp(faces, 0, windowsDrawn);
    return "Autobus na azúrovej oblohe: " + counted(windowsDrawn, "okno", "okná", "okien") + ", "
        + counted(facesDrawn, "tvárička", "tváričky", "tváričiek") + ".";
}

std::string whitePictureDescription(bool wheelsTurn)
{
    return wheelsTurn ? "Biely obrázok, točia sa na ňom dve kolesá." : "Biely obrázok.";
}

} // namespace unit1
