// SPDX-License-Identifier: MIT

#include "platform/Image.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

namespace platform {

Image::Image(QWidget* parent)
    : QWidget(parent)
{
}

Image::~Image() = default;

picture::Canvas& Image::canvas()
{
    if (!m_canvas) {
        // The picture keeps the size the control has now, whatever happens to it later.
        m_bitmap = std::make_unique<picture::Bitmap>(width(), height());
        m_canvas = std::make_unique<picture::Canvas>(*m_bitmap);
        m_canvas->setChangeHandler([this](const picture::Rect& changed) {
            const picture::Rect box = m_repaint.add(changed);
            update(box.left, box.top, box.right - box.left, box.bottom - box.top);
        });
        // From now on the picture covers the control: nothing beneath needs painting first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        update();
    }
    return *m_canvas;
}

void Image::paintEvent(QPaintEvent* event)
{
    if (!m_bitmap)
        return;
    // Qt paints the whole dirty region at once.
    m_repaint.clear();
    // The bitmap's words are Qt's RGB32 pixels: shown as they are, without a copy or a
    // conversion, and only the parts to repaint.
    const QImage view(reinterpret_cast<const uchar*>(m_bitmap->words()), m_bitmap->width(),
        m_bitmap->height(), m_bitmap->bytesPerLine(), QImage::Format_RGB32);
    QPainter painter(this);
    for (const QRect& dirty : event->region())
        painter.drawImage(dirty.topLeft(), view, dirty & view.rect());
}

} // namespace platform
