// SPDX-License-Identifier: MIT

#include "picture/Bitmap.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// A screen's words are 0x..RRGGBB, rows `stride` words apart; the picture's colours 0x00BBGGRR.
TEST(BitmapTest, TakesAScreensPixelsRowByRowAsThePicturesColours)
{
    const std::uint32_t screen[] = {
        0x00112233,
        0xFFAABBCC,
        0xDEADBEEF, // the third word lies beyond the row
        0x12000000,
        0x80FF0000,
        0x0BADF00D,
    };
    const picture::Bitmap bitmap = picture::Bitmap::fromWords(screen, 2, 2, 3);
    EXPECT_EQ(bitmap.pixel(0, 0), 0x332211u);
    EXPECT_EQ(bitmap.pixel(1, 0), 0xCCBBAAu);
    EXPECT_EQ(bitmap.pixel(0, 1), 0x000000u);
    EXPECT_EQ(bitmap.pixel(1, 1), 0x0000FFu); // red
    // Shown again as the screen's words, the top byte opaque.
    EXPECT_EQ(bitmap.words()[1], 0xFFAABBCCu);
    EXPECT_EQ(bitmap.words()[2], 0xFF000000u);
}

} // namespace
