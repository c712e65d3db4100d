// SPDX-License-Identifier: MIT

#include "tools/make-icon/IconFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

unsigned read16(const Bytes& bytes, std::size_t at)
{
    return bytes.at(at) | unsigned { bytes.at(at + 1) } << 8U;
}

unsigned read32(const Bytes& bytes, std::size_t at)
{
    return read16(bytes, at) | read16(bytes, at + 2) << 16U;
}

// A square of side size, every pixel opaque grey but the top left one, transparent, and the
// top right one, opaque red.
icon::Icon markedIcon(int size)
{
    icon::Icon icon { size, std::vector<std::uint8_t>(static_cast<std::size_t>(size * size) * 4, 0x80) };
    for (std::size_t i = 3; i < icon.rgba.size(); i += 4)
        icon.rgba[i] = 0xFF;
    icon.rgba[3] = 0;
    const std::size_t topRight = (static_cast<std::size_t>(size) - 1) * 4;
    icon.rgba[topRight] = 0xFF;
    icon.rgba[topRight + 1] = 0;
    icon.rgba[topRight + 2] = 0;
    return icon;
}

TEST(IconFile, DirectoryListsEachIconWhereItsBitmapIs)
{
    const Bytes bytes = icon::iconFileBytes({ markedIcon(3), markedIcon(256) });
    EXPECT_EQ(read16(bytes, 0), 0U);
    EXPECT_EQ(read16(bytes, 2), 1U); // an icon
    ASSERT_EQ(read16(bytes, 4), 2U);
    // The side 256 does not fit its byte and is written as 0.
    EXPECT_EQ(bytes[6], 3);
    EXPECT_EQ(bytes[6 + 16], 0);
    std::size_t end = 6 + 2 * 16;
    for (std::size_t entry = 6; entry < 6 + 2 * 16; entry += 16) {
        EXPECT_EQ(read16(bytes, entry + 4), 1U); // planes
        EXPECT_EQ(read16(bytes, entry + 6), 32U); // bits a pixel
        EXPECT_EQ(read32(bytes, entry + 12), end) << "bitmaps follow each other";
        end += read32(bytes, entry + 8);
    }
    EXPECT_EQ(end, bytes.size());
}

TEST(IconFile, BitmapHoldsColoursBottomUpThenTheMask)
{
    const Bytes bytes = icon::iconFileBytes({ markedIcon(3) });
    const std::size_t bitmap = read32(bytes, 6 + 12);
    EXPECT_EQ(read32(bytes, bitmap), 40U);
    EXPECT_EQ(read32(bytes, bitmap + 4), 3U);
    EXPECT_EQ(read32(bytes, bitmap + 8), 6U) << "colours and mask, each the icon's height";
    EXPECT_EQ(read16(bytes, bitmap + 14), 32U);
    // 3 rows of 3 BGRA pixels, then 3 mask rows of one 32-bit word each.
    EXPECT_EQ(read32(bytes, bitmap + 20), 3U * 3 * 4 + 3 * 4);
    constexpr std::size_t rowBytes = std::size_t { 3 } * 4;
    const std::size_t pixels = bitmap + 40;
    const std::size_t topRow = pixels + 2 * rowBytes;
    EXPECT_EQ(read32(bytes, topRow), 0x00808080U) << "the transparent pixel";
    EXPECT_EQ(read32(bytes, topRow + 8), 0xFFFF0000U) << "red, as BGRA bytes";
    EXPECT_EQ(read32(bytes, pixels), 0xFF808080U) << "the bottom row comes first";
    constexpr std::size_t maskRowBytes = 4;
    const std::size_t mask = pixels + 3 * rowBytes;
    EXPECT_EQ(bytes[mask + 2 * maskRowBytes], 0x80) << "only the top left pixel is left out";
    EXPECT_EQ(bytes[mask], 0x00);
    EXPECT_EQ(mask + 3 * maskRowBytes, bytes.size());
}

} // namespace
