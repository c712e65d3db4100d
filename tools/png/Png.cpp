// SPDX-License-Identifier: MIT

#include "tools/png/Png.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace pngfile {

namespace {

// The values of Channels are the bytes of a pixel, 3 or 4. Widening before multiplying keeps large
// pictures from overflowing int.
std::size_t byteCount(int width, int height, Channels channels)
{
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height)
        * static_cast<std::size_t>(channels);
}

// Needs no png_image_free: libpng's simplified calls release their own state when they fail, and
// the message stays in image.
[[noreturn]] void fail(const std::string& what, const std::filesystem::path& file, const png_image& image)
{
    throw std::runtime_error(what + " " + file.string() + ": " + image.message);
}

} // namespace

// On libpng's full interface: its simplified writer adds an sRGB chunk, which the icons have
// never had.
void writePng(const Pixels& pixels, const std::filesystem::path& file)
{
    // The row pointers below are worked out from width and height alone, so a buffer of another
    // size must be turned away before they are used.
    if (pixels.width <= 0 || pixels.height <= 0
        || pixels.bytes.size() != byteCount(pixels.width, pixels.height, pixels.channels))
        throw std::runtime_error("cannot write " + file.string() + ": the pixels do not fill the picture");
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> out(
        std::fopen(file.c_str(), "wb"), &std::fclose);
    if (!out)
        throw std::runtime_error("cannot write " + file.string());

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw std::runtime_error("libpng: out of memory");
    }
    // One row's bytes, by taking a height of 1: 100 pixels of Rgba give 400.
    const std::size_t rowBytes = byteCount(pixels.width, 1, pixels.channels);
    std::vector<png_bytep> rows;
    rows.reserve(static_cast<std::size_t>(pixels.height));
    // The rows point into pixels.bytes, which has to stay unchanged until the writing is done.
    for (int y = 0; y < pixels.height; ++y)
        rows.push_back(const_cast<png_bytep>(pixels.bytes.data()) + static_cast<std::size_t>(y) * rowBytes);

    // libpng reports errors by longjmp: nothing with a destructor is made between here and the end.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("libpng failed writing " + file.string());
    }
    png_init_io(png, out.get());
    const int colourType = pixels.channels == Channels::Rgba ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB;
    png_set_IHDR(png, info, static_cast<png_uint_32>(pixels.width), static_cast<png_uint_32>(pixels.height),
        8, colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
}

// On libpng's simplified reader, which turns every kind of PNG into 8-bit RGB.
Pixels readPng(const std::filesystem::path& file)
{
    // libpng wants the structure zeroed and its version set before the first call.
    png_image image {};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str()))
        fail("cannot read", file, image);
    // Set after the header is read, which fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which depends on it: 100 by 50 in RGB needs 15000 bytes.
    image.format = PNG_FORMAT_RGB;
    // The header's size is checked before memory is taken for it. A side of 32768 passes, 32769
    // does not.
    if (image.width == 0 || image.height == 0 || image.width > 1u << 15 || image.height > 1u << 15) {
        // No libpng call has failed here, so its state must be released by hand.
        png_image_free(&image);
        throw std::runtime_error("cannot read " + file.string() + ": unreasonable size");
    }
    Pixels pixels { static_cast<int>(image.width), static_cast<int>(image.height), Channels::Rgb, {} };
    // The zeros from resize matter: given no background colour, libpng lays an alpha channel onto
    // what the buffer already holds, here black.
    pixels.bytes.resize(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows packed with nothing between them, as Pixels requires.
    if (!png_image_finish_read(&image, nullptr, pixels.bytes.data(), 0, nullptr))
        fail("cannot decode", file, image);
    return pixels;
}

} // namespace pngfile
