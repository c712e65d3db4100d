// make-icon FOLDER SIZE...: draws the program's bus with our own rasterizer and writes it as
// FOLDER/hicolor/SIZExSIZE/apps/autobus.png for each size, the usual icon theme layout.
#include "BusScene.h"
#include "Icon.h"
#include "IconPng.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

namespace {

// Not a colour of the bus: the sky painted with it becomes the icon's transparent ground.
constexpr picture::Color keyColour = 0xFF00FF;

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: make-icon FOLDER SIZE...\n");
        return 2;
    }
    try {
        picture::Bitmap scene(728, 508);
        picture::Canvas canvas(scene);
        icon::drawBusScene(canvas, keyColour);
        for (int i = 2; i < argc; ++i) {
            const int size = std::stoi(argv[i]);
            const std::string square = std::to_string(size) + "x" + std::to_string(size);
            const auto folder = std::filesystem::path(argv[1]) / "hicolor" / square / "apps";
            std::filesystem::create_directories(folder);
            icon::saveIconPng(icon::shrinkToIcon(scene, keyColour, size), folder / "autobus.png");
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make-icon: %s\n", error.what());
        return 1;
    }
    return 0;
}
