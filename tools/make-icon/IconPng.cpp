// SPDX-License-Identifier: MIT

#include "tools/make-icon/IconPng.h"

#include <cstdio>
#include <memory>
#include <png.h>
#include <stdexcept>
#include <vector>

namespace icon {

void saveIconPng(const Icon& icon, const std::filesystem::path& file)
{
    // Closes the file on every way out, the throws below included.
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> out(
        std::fopen(file.c_str(), "wb"), &std::fclose);
    if (!out)
        throw std::runtime_error("cannot write " + file.string());

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // This one test covers both failures, since info is also null when png is.
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        throw std::runtime_error("libpng: out of memory");
    }
    std::vector<png_bytep> rows;
    rows.reserve(static_cast<std::size_t>(icon.size));
    // The row pointers point into icon.rgba without copying it, so it must hold size * size * 4
    // bytes. The const_cast is there because libpng's row type is not const.
    for (int y = 0; y < icon.size; ++y)
        rows.push_back(const_cast<png_bytep>(icon.rgba.data()) + static_cast<std::size_t>(y) * icon.size * 4);

    // libpng reports errors by longjmp: nothing with a destructor is made between here and the end.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw std::runtime_error("libpng failed writing " + file.string());
    }
    png_init_io(png, out.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(icon.size), static_cast<png_uint_32>(icon.size), 8,
        PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // png_write_png takes the header and rows from info, so both must be set before it.
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
}

} // namespace icon
