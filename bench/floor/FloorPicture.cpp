// SPDX-License-Identifier: MIT

#include "bench/floor/FloorPicture.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace {

// Where the program's two wheels are, with their 2-pixel outline.
const QRect rearWheel(174, 374, 52, 52);
const QRect frontWheel(484, 374, 52, 52);

} // namespace

FloorPicture::FloorPicture(QWidget* parent)
    : QWidget(parent)
{
    setGeometry(24, 16, 728, 508);
    m_timer.setInterval(200);
    connect(&m_timer, &QTimer::timeout, this, &FloorPicture::tick);
}

// Like the program's first click: the whole picture painted once, then the wheels turn.
void FloorPicture::startWheels()
{
    // A later click finds the image in place, so the wheels keep their colours and only the
    // timer's 200 ms start over.
    if (m_image.isNull()) {
        m_image = QImage(size(), QImage::Format_RGB32);
        m_image.fill(Qt::white);
        // From here on paintEvent covers every dirty pixel, so Qt need not clear the background
        // first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        update();
    }
    m_timer.start();
}

void FloorPicture::tick()
{
    // Counted before the test: tick 1 paints black, tick 2 grey.
    const QRgb colour = ++m_ticks % 2 == 0 ? qRgb(128, 128, 128) : qRgb(0, 0, 0);
    for (const QRect& wheel : { rearWheel, frontWheel }) {
        fill(wheel, colour);
        update(wheel);
    }
}

void FloorPicture::fill(const QRect& square, QRgb colour)
{
    for (int y = square.top(); y <= square.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(m_image.scanLine(y));
        // QRect::right() is the last column inside, hence the + 1: 174 to 225 is 52 pixels.
        std::fill(row + square.left(), row + square.right() + 1, colour);
    }
}

void FloorPicture::paintEvent(QPaintEvent* event)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    // Going box by box leaves the columns between the wheels alone.
    for (const QRect& dirty : event->region())
        painter.drawImage(dirty.topLeft(), m_image, dirty);
}
