// SPDX-License-Identifier: MIT

#include "tools/make-icon/IconFile.h"

#include <fstream>
#include <stdexcept>

namespace icon {

namespace {

constexpr std::size_t directorySize = 6;
constexpr std::size_t entrySize = 16;
constexpr std::size_t bitmapHeaderSize = 40;

// Every number in the file is little-endian.
void put16(std::vector<std::uint8_t>& bytes, unsigned value)
{
    bytes.push_back(static_cast<std::uint8_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8U));
}

void put32(std::vector<std::uint8_t>& bytes, std::size_t value)
{
    put16(bytes, static_cast<unsigned>(value & 0xFFFFU));
    put16(bytes, static_cast<unsigned>(value >> 16U));
}

// Each row of the mask is padded to whole 32-bit words.
std::size_t maskRowBytes(int size)
{
    return (static_cast<std::size_t>(size) + 31) / 32 * 4;
}

std::size_t imageBytes(const Icon& icon)
{
    const auto side = static_cast<std::size_t>(icon.size);
    return bitmapHeaderSize + side * side * 4 + maskRowBytes(icon.size) * side;
}

// A bitmap of twice the icon's height (colours, then mask), rows bottom to top, BGRA.
void putImage(std::vector<std::uint8_t>& bytes, const Icon& icon)
{
    const auto side = static_cast<std::size_t>(icon.size);
    put32(bytes, bitmapHeaderSize);
    put32(bytes, side);
    put32(bytes, 2 * side);
    put16(bytes, 1); // planes
    put16(bytes, 32); // bits a pixel
    put32(bytes, 0); // uncompressed
    put32(bytes, imageBytes(icon) - bitmapHeaderSize);
    bytes.insert(bytes.end(), 16, 0); // resolution and colour table: none
    for (std::size_t row = side; row-- > 0;) {
        for (std::size_t column = 0; column < side; ++column) {
            const std::uint8_t* rgba = &icon.rgba[(row * side + column) * 4];
            bytes.insert(bytes.end(), { rgba[2], rgba[1], rgba[0], rgba[3] });
        }
    }
    // A set mask bit leaves the pixel transparent.
    for (std::size_t row = side; row-- > 0;) {
        std::vector<std::uint8_t> mask(maskRowBytes(icon.size), 0);
        for (std::size_t column = 0; column < side; ++column) {
            if (icon.rgba[(row * side + column) * 4 + 3] == 0)
                mask[column / 8] |= static_cast<std::uint8_t>(0x80U >> (column % 8));
        }
        bytes.insert(bytes.end(), mask.begin(), mask.end());
    }
}

} // namespace

std::vector<std::uint8_t> iconFileBytes(const std::vector<Icon>& icons)
{
    std::vector<std::uint8_t> bytes;
    put16(bytes, 0);
    put16(bytes, 1); // an icon, not a cursor
    put16(bytes, static_cast<unsigned>(icons.size()));
    std::size_t offset = directorySize + entrySize * icons.size();
    for (const Icon& icon : icons) {
        // A side of 256 is written as 0.
        const auto side = static_cast<std::uint8_t>(icon.size);
        bytes.insert(bytes.end(), { side, side, 0, 0 });
        put16(bytes, 1);
        put16(bytes, 32);
        put32(bytes, imageBytes(icon));
        put32(bytes, offset);
        offset += imageBytes(icon);
    }
    for (const Icon& icon : icons)
        putImage(bytes, icon);
    return bytes;
}

void saveIconFile(const std::vector<Icon>& icons, const std::filesystem::path& file)
{
    const std::vector<std::uint8_t> bytes = iconFileBytes(icons);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace icon
