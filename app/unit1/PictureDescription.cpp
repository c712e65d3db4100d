// SPDX-License-Identifier: MIT

#include "app/unit1/PictureDescription.h"

#include <algorithm>

namespace unit1 {

namespace {

// Slovak nouns after a number: one form for 1, one for 2 to 4, one for 0 and 5 and more.
QString counted(std::int32_t count, const char* one, const char* twoToFour, const char* many)
{
    const char* noun = count == 1 ? one : (count >= 2 && count <= 4 ? twoToFour : many);
    return QStringLiteral("%1 %2").arg(count).arg(QString::fromUtf8(noun));
}

} // namespace

QString nothingDrawnDescription()
{
    return QStringLiteral("Zatiaľ nie je nič nakreslené.");
}

QString busDescription(std::int32_t windows, std::int32_t faces)
{
    const std::int32_t windowsDrawn = std::max(windows, 0);
    const std::int32_t facesDrawn = std::clamp(faces, 0, windowsDrawn);
    return QStringLiteral("Autobus na azúrovej oblohe: %1, %2.")
        .arg(counted(windowsDrawn, "okno", "okná", "okien"),
            counted(facesDrawn, "tvárička", "tváričky", "tváričiek"));
}

QString whitePictureDescription(bool wheelsTurn)
{
    return wheelsTurn ? QStringLiteral("Biely obrázok, točia sa na ňom dve kolesá.")
                      : QStringLiteral("Biely obrázok.");
}

} // namespace unit1
