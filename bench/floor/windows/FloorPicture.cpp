// SPDX-License-Identifier: MIT

#include "bench/floor/windows/FloorPicture.h"

#include <algorithm>
#include <cstddef>

namespace {

constexpr wchar_t pictureClass[] = L"FloorPicture";
constexpr int pictureWidth = 728;
constexpr int pictureHeight = 508;
constexpr UINT_PTR wheelTimer = 1;

// Where the program's two wheels are, with their 2-pixel outline.
constexpr RECT rearWheel { 174, 374, 226, 426 };
// A RECT's right and bottom lie just outside it: 484 + 52 = 536.
constexpr RECT frontWheel { 484, 374, 536, 426 };

constexpr std::uint32_t white = 0xFFFFFF;
constexpr std::uint32_t grey = 0x808080;
constexpr std::uint32_t black = 0x000000;

BITMAPINFO topDownBitmap()
{
    BITMAPINFO info {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = pictureWidth;
    // A negative height puts the top row first in memory, so row y starts at y * pictureWidth, as
    // fill() reckons; a positive one would show the picture upside down.
    info.bmiHeader.biHeight = -pictureHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

} // namespace

void registerWindowClass(const wchar_t* name, WNDPROC procedure)
{
    WNDCLASSEXW windowClass {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // Win32 takes a system colour as a class background only as its index plus one.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}

FloorPicture::FloorPicture(HWND parent)
{
    registerWindowClass(pictureClass, &FloorPicture::procedure);
    m_window = CreateWindowExW(0, pictureClass, L"", WS_CHILD | WS_VISIBLE, 24, 16, pictureWidth,
        pictureHeight, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    // The window keeps this bare address for procedure(), so the object must neither move nor go
    // away while the window still gets messages.
    SetWindowLongPtrW(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

// Like the program's first click: the whole picture painted once, then the wheels turn.
void FloorPicture::startWheels()
{
    if (m_pixels.empty()) {
        // One 32-bit value per pixel, 728 * 508 = 369824 in all; rows of that depth need no
        // padding.
        m_pixels.assign(static_cast<std::size_t>(pictureWidth) * pictureHeight, white);
        InvalidateRect(m_window, nullptr, FALSE);
    }
    // Setting a timer with the same window and id replaces the running one, so another click
    // starts the 200 ms again and adds no second timer.
    SetTimer(m_window, wheelTimer, 200, nullptr);
}

LRESULT CALLBACK FloorPicture::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* picture = reinterpret_cast<FloorPicture*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // The window's first messages come before it knows its object.
    const bool hasPixels = picture && !picture->m_pixels.empty();
    if (message == WM_TIMER && picture && wParam == wheelTimer) {
        picture->tick();
        return 0;
    }
    // Without pixels the message goes on to DefWindowProcW, which validates the window, so
    // WM_PAINT does not keep coming back.
    if (message == WM_PAINT && hasPixels) {
        picture->paint();
        return 0;
    }
    // Until the picture exists, the window's background shows; from then on it covers all.
    if (message == WM_ERASEBKGND && hasPixels)
        return 1;
    return DefWindowProcW(window, message, wParam, lParam);
}

void FloorPicture::tick()
{
    // The count goes up first, so odd ticks are black and even ones grey.
    const std::uint32_t colour = ++m_ticks % 2 == 0 ? grey : black;
    for (const RECT& wheel : { rearWheel, frontWheel }) {
        fill(wheel, colour);
        InvalidateRect(m_window, &wheel, FALSE);
    }
}

void FloorPicture::fill(const RECT& square, std::uint32_t colour)
{
    for (LONG y = square.top; y < square.bottom; ++y) {
        std::uint32_t* row = m_pixels.data() + static_cast<std::ptrdiff_t>(y) * pictureWidth;
        // The right edge is exclusive, as std::fill's end is, so no + 1: 174 up to 226 is 52
        // pixels.
        std::fill(row + square.left, row + square.right, colour);
    }
}

// The paint context is clipped to the boxes to repaint: only those pixels are sent.
void FloorPicture::paint()
{
    PAINTSTRUCT paint {};
    // BeginPaint also marks the waiting region as painted; if it were skipped, Windows would send
    // WM_PAINT again and again.
    HDC context = BeginPaint(m_window, &paint);
    const BITMAPINFO info = topDownBitmap();
    SetDIBitsToDevice(context, 0, 0, pictureWidth, pictureHeight, 0, 0, 0, pictureHeight, m_pixels.data(),
        &info, DIB_RGB_COLORS);
    EndPaint(m_window, &paint);
}
