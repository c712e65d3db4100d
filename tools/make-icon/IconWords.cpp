// SPDX-License-Identifier: MIT

#include "tools/make-icon/IconWords.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace icon {

void saveIconWords(const std::vector<Icon>& icons, const std::filesystem::path& file)
{
    std::vector<std::uint32_t> words;
    for (const Icon& icon : icons) {
        const auto side = static_cast<std::uint32_t>(icon.size);
        words.insert(words.end(), { side, side });
        // Steps a pixel at a time; the i + 3 bound stops before an incomplete last one.
        for (std::size_t i = 0; i + 3 < icon.rgba.size(); i += 4) {
            const auto channel = [&](std::size_t at) { return std::uint32_t { icon.rgba[i + at] }; };
            // channel widens to 32 bits before the shifts, so alpha << 24 cannot overflow an int.
            // The bytes 1, 2, 3, 255 become 0xFF010203.
            words.push_back(channel(3) << 24U | channel(0) << 16U | channel(1) << 8U | channel(2));
        }
    }
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(words.data()),
        static_cast<std::streamsize>(words.size() * sizeof(std::uint32_t)));
    // Flushing brings out errors the stream's buffer would hide; a failed open ends here too.
    if (!out.flush())
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace icon
