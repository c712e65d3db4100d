// SPDX-License-Identifier: MIT

// The PNG reader under node refuses what it cannot read, naming the file and why, instead of
// handing a picture test pixels that were never in the file.

#include "tests/support/Png.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string readBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
}

void writeBytes(const fs::path& file, const std::string& bytes)
{
    std::ofstream(file, std::ios::binary) << bytes;
}

// The chunk's checksum over its type and data, so that a changed header stays well formed.
void resealHeader(std::string& png)
{
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 12; i < 12 + 4 + 13; ++i) {
        c ^= static_cast<std::uint8_t>(png[i]);
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    c ^= 0xFFFFFFFFu;
    for (int i = 0; i < 4; ++i)
        png[29 + static_cast<std::size_t>(i)] = static_cast<char>(c >> (24 - 8 * i));
}

struct Damage {
    const char* name;
    std::function<void(std::string&)> apply;
    const char* why;
};

void PrintTo(const Damage& damage, std::ostream* out)
{
    *out << damage.name;
}

class PngOnNodeRefuses : public ::testing::TestWithParam<Damage> { };

TEST_P(PngOnNodeRefuses, NamingTheFileAndWhy)
{
    const support::TemporaryFolder folder("png-on-node");
    const fs::path file = folder.path() / "picture.png";
    picture::Bitmap bitmap(7, 5);
    bitmap.setPixel(3, 2, 0x123456);
    support::savePng(bitmap, file);
    std::string bytes = readBytes(file);
    GetParam().apply(bytes);
    writeBytes(file, bytes);
    try {
        support::loadPng(file);
        ADD_FAILURE() << "read a damaged picture";
    } catch (const std::runtime_error& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(file.string()), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().why), std::string::npos) << message;
    }
}

// Offsets in the file savePng writes: the signature (8 bytes), then IHDR's length, type and
// data (bit depth at 24, colour type at 25, interlacing at 28) and checksum, then IDAT.
INSTANTIATE_TEST_SUITE_P(Damaged, PngOnNodeRefuses,
    ::testing::Values(Damage { "notAPng", [](std::string& png) { png[1] = 'Q'; }, "not a PNG" },
        Damage { "cutShort", [](std::string& png) { png.resize(png.size() / 2); }, "cut short" },
        Damage { "pixelsChanged", [](std::string& png) { png[45] ^= 1; }, "a damaged IDAT chunk" },
        Damage { "sixteenBits",
            [](std::string& png) {
                png[24] = 16;
                resealHeader(png);
            },
            "only 8-bit RGB" },
        Damage { "alpha",
            [](std::string& png) {
                png[25] = 6;
                resealHeader(png);
            },
            "only 8-bit RGB" },
        Damage { "interlaced",
            [](std::string& png) {
                png[28] = 1;
                resealHeader(png);
            },
            "only 8-bit RGB" }),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

} // namespace
