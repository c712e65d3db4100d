// SPDX-License-Identifier: MIT

#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

// Registers a window class with the arrow cursor and the dialog colour behind it, as the floor's
// form and picture both are.
void registerWindowClass(const wchar_t* name, WNDPROC procedure);

// The picture of the Windows floor program, shown 1:1 as the program shows its own: a child
// window with nothing until the wheels start, then a 728 x 508 32-bit DIB whose two wheel
// squares change colour every 200 ms. As in the program, only the changed squares are
// repainted.
class FloorPicture {
public:
    explicit FloorPicture(HWND parent);

    void startWheels();

private:
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void tick();
    void fill(const RECT& square, std::uint32_t colour);
    void paint();

    HWND m_window = nullptr;
    std::vector<std::uint32_t> m_pixels;
    int m_ticks = 0;
};
