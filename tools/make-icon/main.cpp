// SPDX-License-Identifier: MIT

// make-icon SCRIPT FOLDER SIZE...: draws a drawing script (the program's bus, its sky in the
// colour 0xFF00FF) with our own rasterizer and writes the picture, that colour transparent,
// as FOLDER/hicolor/SIZExSIZE/apps/autobus.png for each size, the usual icon theme layout,
// and its sizes up to windowIconLargest as FOLDER/autobus.argb, the window icon (IconWords.h).
// make-icon SCRIPT FILE.ico SIZE...: the same picture in every size as one Windows icon file.
#include "tools/make-icon/Icon.h"
#include "tools/make-icon/IconFile.h"
#include "tools/make-icon/IconWords.h"
#include "tools/png/Png.h"
#include "tools/replay/Player.h"
#include "tools/replay/Script.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The sizes window managers show; desktops take larger ones from the installed theme. Each
// pixel more is converted and sent to the X server as the window is made.
constexpr int windowIconLargest = 64;

} // namespace

namespace {

picture::Bitmap drawScript(const char* script)
{
    replay::Player player([](const picture::Bitmap&, const replay::Command&) {});
    player.play(replay::loadScript(script));
    if (!player.bitmap())
        throw std::runtime_error("the script draws nothing");
    return *player.bitmap();
}

void saveIconTheme(const std::vector<icon::Icon>& icons, const std::filesystem::path& folder)
{
    std::vector<icon::Icon> windowIcon;
    for (const icon::Icon& icon : icons) {
        const std::string square = std::to_string(icon.size) + "x" + std::to_string(icon.size);
        const auto apps = folder / "hicolor" / square / "apps";
        std::filesystem::create_directories(apps);
        pngfile::writePng({ icon.size, icon.size, pngfile::Channels::Rgba, icon.rgba }, apps / "autobus.png");
        if (icon.size <= windowIconLargest)
            windowIcon.push_back(icon);
    }
    icon::saveIconWords(windowIcon, folder / "autobus.argb");
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        std::fprintf(
            stderr, "usage: make-icon SCRIPT FOLDER SIZE...\n       make-icon SCRIPT FILE.ico SIZE...\n");
        return 2;
    }
    try {
        const picture::Bitmap picture = drawScript(argv[1]);
        std::vector<icon::Icon> icons;
        for (int i = 3; i < argc; ++i)
            icons.push_back(icon::shrinkToIcon(picture, icon::keyColour, std::stoi(argv[i])));
        const std::filesystem::path output = argv[2];
        if (output.extension() == ".ico")
            icon::saveIconFile(icons, output);
        else
            saveIconTheme(icons, output);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make-icon: %s\n", error.what());
        return 1;
    }
    return 0;
}
