// SPDX-License-Identifier: MIT

// A form's window on Qt: a top-level widget whose client area is at the layout's place.

#include "platform/Control.h"
#include "platform/Form.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/QtNative.h"

namespace platform {

void destroyNative(NativeWindow* native)
{
    delete native;
}

void Form::createWindow(const FormDescription& description)
{
    m_native.reset(new NativeWindow);
    m_native->window = std::make_unique<FormWindow>();
    QWidget& window = *m_native->window;
    window.setObjectName(toQString(description.name));
    window.setWindowTitle(toQString(description.caption));
    window.setGeometry(toQRect(description.geometry));
}

void Form::setTabOrder(const std::vector<Control*>& order)
{
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(&widgetOf(*order[i - 1]), &widgetOf(*order[i]));
}

std::string Form::caption() const
{
    return windowOf(*this).windowTitle().toStdString();
}

picture::Rect Form::geometry() const
{
    return toRect(windowOf(*this).geometry());
}

int Form::clientWidth() const
{
    return windowOf(*this).width();
}

int Form::clientHeight() const
{
    return windowOf(*this).height();
}

void Form::setClientSize(int width, int height)
{
    windowOf(*this).resize(width, height);
}

void Form::show()
{
    windowOf(*this).show();
}

void Form::close()
{
    windowOf(*this).close();
}

bool Form::isVisible() const
{
    return windowOf(*this).isVisible();
}

Control* Form::focusedControl() const
{
    const QWidget* focused = QApplication::focusWidget();
    for (const auto& object : m_objects) {
        auto* control = dynamic_cast<Control*>(object.get());
        if (control && &widgetOf(*control) == focused)
            return control;
    }
    return nullptr;
}

} // namespace platform
