// SPDX-License-Identifier: MIT

// make-icon SCRIPT FOLDER SIZE...: draws a drawing script (the program's bus, its sky in the
// colour 0xFF00FF) with our own rasterizer and writes the picture, that colour transparent,
// as FOLDER/hicolor/SIZExSIZE/apps/autobus.png for each size, the usual icon theme layout,
// and its sizes up to windowIconLargest as FOLDER/autobus.argb, the window icon (IconWords.h).
#include "tools/make-icon/Icon.h"
#include "tools/make-icon/IconWords.h"
#include "tools/png/Png.h"
#include "tools/replay/Player.h"
#include "tools/replay/Script.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Not a colour of the bus: the sky painted with it becomes the icon's transparent ground.
constexpr picture::Color keyColour = 0xFF00FF;

// The sizes window managers show; desktops take larger ones from the installed theme. Each
// pixel more is converted and sent to the X server as the window is made.
constexpr int windowIconLargest = 64;

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: make-icon SCRIPT FOLDER SIZE...\n");
        return 2;
    }
    try {
        replay::Player player([](const picture::Bitmap&, const replay::Command&) {});
        player.play(replay::loadScript(argv[1]));
        if (!player.bitmap())
            throw std::runtime_error("the script draws nothing");
        std::vector<icon::Icon> windowIcon;
        for (int i = 3; i < argc; ++i) {
            const int size = std::stoi(argv[i]);
            const std::string square = std::to_string(size) + "x" + std::to_string(size);
            const auto folder = std::filesystem::path(argv[2]) / "hicolor" / square / "apps";
            std::filesystem::create_directories(folder);
            const icon::Icon icon = icon::shrinkToIcon(*player.bitmap(), keyColour, size);
            pngfile::writePng(
                { icon.size, icon.size, pngfile::Channels::Rgba, icon.rgba }, folder / "autobus.png");
            if (size <= windowIconLargest)
                windowIcon.push_back(icon);
        }
        icon::saveIconWords(windowIcon, std::filesystem::path(argv[2]) / "autobus.argb");
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make-icon: %s\n", error.what());
        return 1;
    }
    return 0;
}
