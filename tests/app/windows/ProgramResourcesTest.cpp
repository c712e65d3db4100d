// SPDX-License-Identifier: MIT

// The Windows program's resources, read from autobus.exe as Windows reads them: its version,
// and its icon, the bus that make-icon draws from the icon's drawing script.

#include "tools/make-icon/Icon.h"
#include "tools/replay/Player.h"
#include "tools/replay/Script.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Compares the version and icon inside the built program with the project's version and a newly
// drawn icon. The version is checked twice, as text and as packed numbers. For the icon, the
// drawing script is replayed and shrunk to each size, then matched pixel by pixel with what
// Windows loads from the file. Both tests take the path from here, with backslashes and widened
// one char at a time, which suits ASCII paths only.
std::wstring programPath()
{
    const std::string path = AUTOBUS_PROGRAM;
    std::wstring wide(path.begin(), path.end());
    std::replace(wide.begin(), wide.end(), L'/', L'\\');
    return wide;
}

TEST(ProgramResources, TheVersionIsTheProjects)
{
    DWORD unused = 0;
    const DWORD size = GetFileVersionInfoSizeW(programPath().c_str(), &unused);
    ASSERT_GT(size, 0U);
    std::vector<char> data(size);
    ASSERT_TRUE(GetFileVersionInfoW(programPath().c_str(), 0, size, data.data()));
    void* value = nullptr;
    UINT length = 0;
    // The pointer returned leads into data, so it is not freed and is good only while data lives.
    ASSERT_TRUE(VerQueryValueW(data.data(), LR"(\StringFileInfo\040904B0\ProductVersion)", &value, &length));
    const std::string version = AUTOBUS_VERSION;
    EXPECT_EQ(std::wstring(static_cast<const wchar_t*>(value)), std::wstring(version.begin(), version.end()));
    ASSERT_TRUE(VerQueryValueW(data.data(), LR"(\)", &value, &length));
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*>(value);
    // The high word is the major number and the low word the minor: 0x00010002 reads "1.2".
    // AUTOBUS_VERSION therefore needs exactly two parts.
    EXPECT_EQ(
        std::to_string(HIWORD(fixed->dwFileVersionMS)) + "." + std::to_string(LOWORD(fixed->dwFileVersionMS)),
        version);
}

// The icon's pixels as the system loaded them, 0xAARRGGBB, rows top to bottom.
std::vector<std::uint32_t> pixelsOf(HICON icon, int size)
{
    ICONINFO info {};
    if (!GetIconInfo(icon, &info))
        return {};
    BITMAPINFO format {};
    // The negative height asks for the top row first; a positive one would deliver the picture
    // upside down.
    format.bmiHeader = { sizeof(BITMAPINFOHEADER), size, -size, 1, 32, BI_RGB, 0, 0, 0, 0, 0 };
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size) * size);
    HDC screen = GetDC(nullptr);
    GetDIBits(screen, info.hbmColor, 0, static_cast<UINT>(size), pixels.data(), &format, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    // GetIconInfo hands out copies of both bitmaps, which the caller must delete.
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return pixels;
}

TEST(ProgramResources, TheIconIsTheBusOfTheDrawingScriptInEachSize)
{
    replay::Player player([](const picture::Bitmap&, const replay::Command&) {});
    player.play(replay::loadScript(AUTOBUS_ICON_SCRIPT));
    ASSERT_TRUE(player.bitmap());
    // Maps the file as data, so none of the program's code runs.
    HMODULE program = LoadLibraryExW(
        programPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(program, nullptr);
    for (const int size : { 16, 32, 48, 256 }) {
        SCOPED_TRACE(size);
        const icon::Icon expected = icon::shrinkToIcon(*player.bitmap(), icon::keyColour, size);
        auto* loaded
            = static_cast<HICON>(LoadImageW(program, MAKEINTRESOURCEW(1), IMAGE_ICON, size, size, 0));
        ASSERT_NE(loaded, nullptr);
        const std::vector<std::uint32_t> pixels = pixelsOf(loaded, size);
        DestroyIcon(loaded);
        // Four bytes a pixel: size 16 gives 256 words and 1024 bytes. This also stops on the empty
        // result of a failed pixelsOf, before the loop indexes rgba.
        ASSERT_EQ(pixels.size() * 4, expected.rgba.size());
        int differing = 0;
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            const std::uint8_t* rgba = &expected.rgba[i * 4];
            // Packs the bytes R, G, B, A into the system's order: 11 22 33 FF becomes 0xFF112233.
            const std::uint32_t word = std::uint32_t { rgba[3] } << 24U | std::uint32_t { rgba[0] } << 16U
                | std::uint32_t { rgba[1] } << 8U | rgba[2];
            differing += pixels[i] != word ? 1 : 0;
        }
        EXPECT_EQ(differing, 0);
    }
    FreeLibrary(program);
}

} // namespace
