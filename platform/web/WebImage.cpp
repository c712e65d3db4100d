// SPDX-License-Identifier: MIT

// The image control in a page: a canvas of the picture's size, one canvas pixel for each CSS
// pixel. Only the boxes a drawing changed are painted, once the handler that drew them has
// returned: at the end of the page's call that ran it, else (drawn in start-up) of the task.

#include "platform/Application.h"
#include "platform/Image.h"
#include "platform/web/WebNative.h"

#include <emscripten.h>

#include <algorithm>

namespace platform {

namespace {

picture::Rect clipped(const picture::Rect& box, const picture::Rect& bounds)
{
    return { std::max(box.left, bounds.left), std::max(box.top, bounds.top),
        std::min(box.right, bounds.right), std::min(box.bottom, bounds.bottom) };
}

// The bitmap's words are 0xFFRRGGBB, bytes B, G, R, A in memory; the canvas takes R, G, B, A.
void paintBox(NativeControl& image, const picture::Bitmap& bitmap, const picture::Rect& box)
{
    const int width = static_cast<int>(box.width());
    const int height = static_cast<int>(box.height());
    image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    std::uint8_t* out = image.pixels.data();
    for (int y = box.top; y < box.bottom; ++y) {
        const std::uint32_t* row = bitmap.words() + static_cast<std::ptrdiff_t>(y) * bitmap.width();
        for (int x = box.left; x < box.right; ++x) {
            const std::uint32_t word = row[x];
            *out++ = static_cast<std::uint8_t>(word >> 16);
            *out++ = static_cast<std::uint8_t>(word >> 8);
            *out++ = static_cast<std::uint8_t>(word);
            *out++ = 0xFF;
        }
    }
    autobus_page_putPixels(image.element, image.pixels.data(), box.left, box.top, width, height);
}

} // namespace

void paintChanges(NativeControl& image)
{
    auto& owner = static_cast<Image&>(image.owner);
    const picture::Bitmap* bitmap = owner.picture();
    if (bitmap && image.wholePicture) {
        paintBox(image, *bitmap, bitmap->bounds());
    } else if (bitmap) {
        for (const picture::Rect& box : owner.waitingRepaint()) {
            const picture::Rect visible = clipped(box, bitmap->bounds());
            if (!visible.isEmpty())
                paintBox(image, *bitmap, visible);
        }
    }
    image.paintWaiting = false;
    image.wholePicture = false;
    owner.repainted();
}

namespace toolkit {

NativePtr<NativeControl> createImage(NativeWindow& form, const ControlDescription& description, Image& image)
{
    return createPageControl(form, PageControl::Canvas, description, image);
}

void pictureCreated(NativeControl& image)
{
    autobus_page_showPicture(image.element);
    image.wholePicture = true;
    invalidate(image, static_cast<Image&>(image.owner).picture()->bounds());
}

void invalidate(NativeControl& image, const picture::Rect& /*box*/)
{
    if (image.paintWaiting)
        return;
    image.paintWaiting = true;
    NativeApplication& application = Application::instance().native();
    if (application.pageCalls > 0)
        application.drawnOn.push_back(&image);
    else
        autobus_page_laterPaint(&image);
}

} // namespace toolkit

} // namespace platform

extern "C" EMSCRIPTEN_KEEPALIVE void autobus_paint(platform::NativeControl* image)
{
    platform::paintChanges(*image);
}
