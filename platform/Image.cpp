#include "Image.h"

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
        m_canvas->setChangeHandler([this](const picture::Rect& box) {
            update(box.left, box.top, box.right - box.left, box.bottom - box.top);
        });
        update();
    }
    return *m_canvas;
}

void Image::paintEvent(QPaintEvent* event)
{
    if (!m_bitmap)
        return;
    // The bitmap's words are R, G, B, 255 in memory: shown as they are, no copy.
    const QImage view(reinterpret_cast<const uchar*>(m_bitmap->words()), m_bitmap->width(),
        m_bitmap->height(), m_bitmap->bytesPerLine(), QImage::Format_RGBX8888);
    QPainter painter(this);
    const QRect dirty = event->rect() & view.rect();
    painter.drawImage(dirty.topLeft(), view, dirty);
}

} // namespace platform
