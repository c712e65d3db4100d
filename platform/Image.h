// SPDX-License-Identifier: MIT

#pragma once

#include "app/picture/Bitmap.h"
#include "app/picture/Canvas.h"
#include "platform/RepaintBoxes.h"

#include <QWidget>
#include <memory>

namespace platform {

// An image control with a drawable picture. It paints nothing of its own, so the window's
// background shows, until the first request for its canvas creates the picture: a black
// bitmap of the control's size, shown unscaled at its top left corner from then on.
class Image : public QWidget {
    Q_OBJECT

public:
    explicit Image(QWidget* parent = nullptr);
    ~Image() override;

    picture::Canvas& canvas();
    // Null until the canvas was first requested.
    const picture::Bitmap* picture() const { return m_bitmap.get(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<picture::Bitmap> m_bitmap;
    std::unique_ptr<picture::Canvas> m_canvas;
    RepaintBoxes m_repaint;
};

} // namespace platform
