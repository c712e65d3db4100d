// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

// The picture of the floor program, shown 1:1: nothing until the wheels start, then a
// 728 x 508 image whose two wheel squares change colour every 200 ms. As in the program, only
// the changed squares are repainted.
class FloorPicture : public QWidget {
    Q_OBJECT

public:
    explicit FloorPicture(QWidget* parent);

    void startWheels();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void tick();
    void fill(const QRect& square, QRgb colour);

    QImage m_image;
    QTimer m_timer;
    int m_ticks = 0;
};
