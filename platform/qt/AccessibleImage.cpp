// SPDX-License-Identifier: MIT

#include "platform/qt/AccessibleImage.h"

#include "platform/Image.h"
#include "platform/qt/AccessibleNotice.h"
#include "platform/qt/ImageWidget.h"
#include "platform/qt/QtNative.h"

namespace platform {

AccessibleImage::AccessibleImage(ImageWidget& widget)
    : QAccessibleWidget(&widget, QAccessible::Graphic)
    , m_notice(new AccessibleNotice(*this))
    , m_noticeId(QAccessible::registerAccessibleInterface(m_notice))
{
}

// The notice has no object whose end would release it.
AccessibleImage::~AccessibleImage()
{
    QAccessible::deleteAccessibleInterface(m_noticeId);
}

void AccessibleImage::announce(const QString& description)
{
    // Until something is drawn, the description is what the picture shows at first, not news.
    if (imageWidget().image().picture())
        m_notice->show(description);
}

// The picture holds no widgets: its one child is the notice.
int AccessibleImage::childCount() const
{
    return 1;
}

QAccessibleInterface* AccessibleImage::child(int index) const
{
    return index == 0 ? m_notice : nullptr;
}

int AccessibleImage::indexOfChild(const QAccessibleInterface* child) const
{
    return child == m_notice ? 0 : -1;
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

void announceDescription(QWidget& widget, const QString& description)
{
    // Also without a screen reader: one started later finds the last news in the notice.
    if (auto* image = dynamic_cast<AccessibleImage*>(QAccessible::queryAccessibleInterface(&widget)))
        image->announce(description);
}

} // namespace platform
