// SPDX-License-Identifier: MIT

// A form's window in a page: a section captioned by its heading, its client area at the
// layout's size; the page sets its place.

#include "platform/Application.h"
#include "platform/web/WebNative.h"

#include <emscripten.h>

#include <array>

namespace platform {

void destroyNative(NativeWindow* native)
{
    autobus_page_remove(native->element);
    delete native;
}

namespace toolkit {

NativePtr<NativeWindow> createWindow(const FormDescription& description)
{
    NativePtr<NativeWindow> native(new NativeWindow);
    const picture::Rect& place = description.geometry;
    native->element = autobus_page_createWindow(description.name.c_str(), description.caption.c_str(),
        static_cast<int>(place.width()), static_cast<int>(place.height()));
    return native;
}

void setTabOrder(NativeWindow& window, const std::vector<NativeControl*>& order)
{
    std::vector<int> elements;
    elements.reserve(order.size());
    for (const NativeControl* control : order)
        elements.push_back(control->element);
    autobus_page_setTabOrder(window.element, elements.data(), static_cast<int>(elements.size()));
}

std::string caption(const NativeWindow& window)
{
    return takeText(autobus_page_caption(window.element));
}

picture::Rect geometry(const NativeWindow& window)
{
    std::array<int, 4> box {};
    autobus_page_clientBox(window.element, box.data());
    return { box[0], box[1], box[2], box[3] };
}

void setClientSize(NativeWindow& window, int width, int height)
{
    autobus_page_setClientSize(window.element, width, height);
}

void show(NativeWindow& window)
{
    window.shown = true;
    autobus_page_show(window.element, window.focus);
}

// A page's window closes only with the page: closing the main window ends the program.
void close(NativeWindow& window)
{
    window.shown = false;
    autobus_page_hide(window.element);
    Application::instance().mainWindowClosed();
    emscripten_force_exit(0);
}

bool isVisible(const NativeWindow& window)
{
    return autobus_page_isShown(window.element) != 0;
}

} // namespace toolkit

} // namespace platform
