// SPDX-License-Identifier: MIT

// A form's window on Qt: a top-level widget whose client area is at the layout's place.

#include "platform/qt/FormWindow.h"
#include "platform/qt/QtNative.h"

namespace platform {

void destroyNative(NativeWindow* native)
{
    // Deleting the window also deletes the control widgets that are its children. The QPointer in
    // a NativeControl then turns null, so destroying the control afterwards deletes nothing twice.
    delete native;
}

namespace toolkit {

NativePtr<NativeWindow> createWindow(const FormDescription& description)
{
    NativePtr<NativeWindow> native(new NativeWindow { std::make_unique<FormWindow>() });
    QWidget& window = *native->window;
    window.setObjectName(toQString(description.name));
    window.setWindowTitle(toQString(description.caption));
    // Qt takes this as the client area, without the frame; toQRect turns right and bottom into
    // width and height.
    window.setGeometry(toQRect(description.geometry));
    return native;
}

void setTabOrder(NativeWindow& /*window*/, const std::vector<NativeControl*>& order)
{
    // Qt links widgets pair by pair: a, b, c becomes (a, b), then (b, c). A list of none or one
    // changes nothing.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1]->widget, order[i]->widget);
}

std::string caption(const NativeWindow& window)
{
    return window.window->windowTitle().toStdString();
}

picture::Rect geometry(const NativeWindow& window)
{
    return toRect(window.window->geometry());
}

void setClientSize(NativeWindow& window, int width, int height)
{
    window.window->resize(width, height);
}

void show(NativeWindow& window)
{
    window.window->show();
}

void close(NativeWindow& window)
{
    window.window->close();
}

bool isVisible(const NativeWindow& window)
{
    return window.window->isVisible();
}

} // namespace toolkit

} // namespace platform
