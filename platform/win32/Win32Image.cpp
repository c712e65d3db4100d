// SPDX-License-Identifier: MIT

// The image control on the Win32 API: a child window that shows the picture's bitmap as it is,
// a graphic to a screen reader.

#include "platform/Image.h"
#include "platform/win32/Win32Native.h"

#include <algorithm>

namespace platform {

namespace {

constexpr wchar_t imageClass[] = L"AutobusImage";

Image* imageOf(HWND window)
{
    return dynamic_cast<Image*>(reinterpret_cast<Control*>(GetWindowLongPtrW(window, GWLP_USERDATA)));
}

// The bitmap's words are the pixels of a 32-bit top-down DIB: shown as they are, without a
// copy.
void paint(HWND window, Image& image)
{
    PAINTSTRUCT paint {};
    HDC context = BeginPaint(window, &paint);
    image.repainted();
    const picture::Bitmap& bitmap = *image.picture();
    const BITMAPINFO info = topDownBitmap(bitmap.width(), bitmap.height());
    // The paint context is clipped to the boxes to repaint: only those pixels are sent.
    SetDIBitsToDevice(context, 0, 0, static_cast<DWORD>(bitmap.width()), static_cast<DWORD>(bitmap.height()),
        0, 0, 0, static_cast<UINT>(bitmap.height()), bitmap.words(), &info, DIB_RGB_COLORS);
    EndPaint(window, &paint);
}

LRESULT CALLBACK imageProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Image* image = imageOf(window);
    const bool hasPicture = image && image->picture();
    if (message == WM_PAINT && hasPicture) {
        paint(window, *image);
        return 0;
    }
    // Until the picture exists, the window's background shows; from then on it covers all.
    if (message == WM_ERASEBKGND && hasPicture)
        return 1;
    if (message == WM_GETOBJECT) {
        if (const LRESULT object = accessibleImage(window, wParam, lParam))
            return object;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND createImageWindow(NativeWindow& form, const ControlDescription& description)
{
    static const bool registered = [] {
        registerWindowClass(imageClass, imageProcedure, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
        return true;
    }();
    (void)registered;
    const picture::Rect box = description.geometry.value_or(picture::Rect {});
    // Its window text is the name a screen reader says.
    return CreateWindowExW(0, imageClass, toUtf16(description.accessibleName).c_str(), WS_CHILD | WS_VISIBLE,
        box.left, box.top, static_cast<int>(box.width()), static_cast<int>(box.height()), form.window,
        nullptr, GetModuleHandleW(nullptr), nullptr);
}

} // namespace

namespace toolkit {

NativePtr<NativeControl> createImage(NativeWindow& form, const ControlDescription& description, Image& image)
{
    return placed(createImageWindow(form, description), image);
}

void pictureCreated(NativeControl& image)
{
    InvalidateRect(image.window, nullptr, FALSE);
}

void invalidate(NativeControl& image, const picture::Rect& /*box*/)
{
    std::vector<HWND>& changed = application().changedImages;
    if (std::find(changed.begin(), changed.end(), image.window) == changed.end())
        changed.push_back(image.window);
}

} // namespace toolkit

void invalidateChangedImages()
{
    std::vector<HWND> changed;
    std::swap(changed, application().changedImages);
    for (HWND window : changed) {
        const Image* image = imageOf(window);
        if (!image)
            continue;
        for (const picture::Rect& box : image->waitingRepaint()) {
            const RECT dirty { box.left, box.top, box.right, box.bottom };
            InvalidateRect(window, &dirty, FALSE);
        }
    }
}

} // namespace platform
