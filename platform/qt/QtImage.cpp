// SPDX-License-Identifier: MIT

// The image control on Qt.

#include "platform/Image.h"
#include "platform/qt/ImageWidget.h"
#include "platform/qt/QtNative.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

namespace platform {

ImageWidget::ImageWidget(QWidget* parent, Image& image)
    : QWidget(parent)
    , m_image(image)
{
}

void ImageWidget::paintEvent(QPaintEvent* event)
{
    const picture::Bitmap* bitmap = m_image.picture();
    if (!bitmap)
        return;
    // Qt paints the whole dirty region at once.
    m_image.repainted();
    // The bitmap's words are Qt's RGB32 pixels: shown as they are, without a copy or a
    // conversion, and only the parts to repaint.
    const QImage view(reinterpret_cast<const uchar*>(bitmap->words()), bitmap->width(), bitmap->height(),
        bitmap->bytesPerLine(), QImage::Format_RGB32);
    QPainter painter(this);
    for (const QRect& dirty : event->region())
        painter.drawImage(dirty.topLeft(), view, dirty & view.rect());
}

namespace toolkit {

NativePtr<NativeControl> createImage(NativeWindow& form, const ControlDescription& description, Image& image)
{
    return placed(new ImageWidget(form.window.get(), image), description);
}

void pictureCreated(NativeControl& image)
{
    // From now on the picture covers the control: nothing beneath needs painting first.
    image.widget->setAttribute(Qt::WA_OpaquePaintEvent);
    image.widget->update();
}

void invalidate(NativeControl& image, const picture::Rect& box)
{
    image.widget->update(toQRect(box));
}

} // namespace toolkit

} // namespace platform
