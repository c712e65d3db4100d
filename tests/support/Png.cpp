// SPDX-License-Identifier: MIT

#include "tests/support/Png.h"

#include <png.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace support {

namespace {

[[noreturn]] void fail(const std::string& what, const std::filesystem::path& file, const png_image& image)
{
    throw std::runtime_error(what + " " + file.string() + ": " + image.message);
}

} // namespace

picture::Bitmap loadPng(const std::filesystem::path& file)
{
    png_image image {};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str()))
        fail("cannot read", file, image);
    image.format = PNG_FORMAT_RGB;
    if (image.width == 0 || image.height == 0 || image.width > 1u << 15 || image.height > 1u << 15) {
        png_image_free(&image);
        throw std::runtime_error("cannot read " + file.string() + ": unreasonable size");
    }
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr))
        fail("cannot decode", file, image);

    picture::Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    const std::uint8_t* p = rgb.data();
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x, p += 3)
            bitmap.setPixel(
                x, y, picture::Color { p[0] } | picture::Color { p[1] } << 8 | picture::Color { p[2] } << 16);
    return bitmap;
}

void savePng(const picture::Bitmap& bitmap, const std::filesystem::path& file)
{
    std::vector<std::uint8_t> rgb;
    rgb.reserve(static_cast<std::size_t>(bitmap.width()) * static_cast<std::size_t>(bitmap.height()) * 3);
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) {
            const picture::Color c = bitmap.pixel(x, y);
            rgb.push_back(static_cast<std::uint8_t>(c));
            rgb.push_back(static_cast<std::uint8_t>(c >> 8));
            rgb.push_back(static_cast<std::uint8_t>(c >> 16));
        }
    png_image image {};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bitmap.width());
    image.height = static_cast<png_uint_32>(bitmap.height());
    image.format = PNG_FORMAT_RGB;
    if (!png_image_write_to_file(&image, file.c_str(), 0, rgb.data(), 0, nullptr))
        fail("cannot write", file, image);
}

} // namespace support
