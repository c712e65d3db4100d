// SPDX-License-Identifier: MIT

#include "tools/replay/Ppm.h"

#include <fstream>

namespace replay {

// Lays a bitmap out in memory as a text header followed by raw pixel bytes, then writes that
// buffer to disk in a single call.
std::string ppmBytes(const picture::Bitmap& bitmap)
{
    std::string bytes
        = "P6\n" + std::to_string(bitmap.width()) + " " + std::to_string(bitmap.height()) + "\n255\n";
    const std::size_t header = bytes.size();
    bytes.resize(
        header + static_cast<std::size_t>(bitmap.width()) * static_cast<std::size_t>(bitmap.height()) * 3);
    char* out = bytes.data() + header;
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) {
            // Red sits in the low byte of the colour, so 0x0000FF goes out as FF 00 00.
            const picture::Color c = bitmap.pixel(x, y);
            *out++ = static_cast<char>(c & 0xFF);
            *out++ = static_cast<char>((c >> 8) & 0xFF);
            *out++ = static_cast<char>((c >> 16) & 0xFF);
        }
    return bytes;
}

bool writePpm(const picture::Bitmap& bitmap, const std::filesystem::path& file)
{
    std::ofstream out(file, std::ios::binary);
    const std::string bytes = ppmBytes(bitmap);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a late write error shows in the state returned
    // below.
    out.close();
    return static_cast<bool>(out);
}

} // namespace replay
