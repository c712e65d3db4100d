// SPDX-License-Identifier: MIT

#include "tests/support/Png.h"

#include "tools/png/Png.h"

namespace support {

// Both directions walk the pixels row by row from y = 0 and translate between three packed bytes
// in the order red, green, blue and one colour word with red in its lowest byte. The bytes 0x10,
// 0x20, 0x30 load as 0x302010 and are saved as the same three bytes.
picture::Bitmap loadPng(const std::filesystem::path& file)
{
    const pngfile::Pixels pixels = pngfile::readPng(file);
    picture::Bitmap bitmap(pixels.width, pixels.height);
    const std::uint8_t* p = pixels.bytes.data();
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x, p += 3)
            bitmap.setPixel(
                x, y, picture::Color { p[0] } | picture::Color { p[1] } << 8 | picture::Color { p[2] } << 16);
    return bitmap;
}

void savePng(const picture::Bitmap& bitmap, const std::filesystem::path& file)
{
    pngfile::Pixels pixels { bitmap.width(), bitmap.height(), pngfile::Channels::Rgb, {} };
    // Each side is widened before the multiplication, so the byte count of a large picture cannot
    // overflow int.
    pixels.bytes.reserve(
        static_cast<std::size_t>(bitmap.width()) * static_cast<std::size_t>(bitmap.height()) * 3);
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) {
            const picture::Color c = bitmap.pixel(x, y);
            // The cast keeps the lowest byte, so neither shift below needs a mask.
            pixels.bytes.push_back(static_cast<std::uint8_t>(c));
            pixels.bytes.push_back(static_cast<std::uint8_t>(c >> 8));
            pixels.bytes.push_back(static_cast<std::uint8_t>(c >> 16));
        }
    pngfile::writePng(pixels, file);
}

} // namespace support
