// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace pngfile {

enum class Channels { Rgb = 3, Rgba = 4 };

// A picture of 8 bits a channel: its rows top to bottom with nothing between them, each pixel
// its bytes R, G, B and, for Rgba, A.
struct Pixels {
    int width = 0;
    int height = 0;
    Channels channels = Channels::Rgb;
    std::vector<std::uint8_t> bytes;
};

// Writes the pixels as an 8-bit RGB or RGBA PNG, with no chunk besides the picture's;
// throws std::runtime_error when it cannot.
void writePng(const Pixels& pixels, const std::filesystem::path& file);

// Reads any PNG as 8-bit RGB, an alpha channel laid onto black; throws std::runtime_error
// when it cannot or when a side is longer than 32768 pixels.
Pixels readPng(const std::filesystem::path& file);

} // namespace pngfile
