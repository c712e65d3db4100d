// SPDX-License-Identifier: MIT

#include "platform/qt/AccessibleImage.h"

#include "platform/Image.h"
#include "platform/qt/ImageWidget.h"
#include "platform/qt/QtNative.h"

namespace platform {

AccessibleImage::AccessibleImage(ImageWidget& widget)
    : QAccessibleWidget(&widget, QAccessible::Graphic)
{
}

ImageWidget& AccessibleImage::imageWidget() const
{
    return static_cast<ImageWidget&>(*widget());
}

QString AccessibleImage::text(QAccessible::Text text) const
{
    // The description a command has just set, before the widget is told of it.
    if (text == QAccessible::Description)
        return toQString(imageWidget().image().accessibleDescription());
    return QAccessibleWidget::text(text);
}

void* AccessibleImage::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ImageInterface)
        return static_cast<QAccessibleImageInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleImage::imageDescription() const
{
    return text(QAccessible::Description);
}

// The picture covers the control from its top left corner.
QSize AccessibleImage::imageSize() const
{
    return imageWidget().size();
}

QPoint AccessibleImage::imagePosition() const
{
    return imageWidget().mapToGlobal(QPoint(0, 0));
}

} // namespace platform
