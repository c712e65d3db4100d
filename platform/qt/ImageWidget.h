// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

namespace platform {

class Image;

// The image control's widget: it shows the picture's bitmap as it is.
class ImageWidget : public QWidget {
public:
    ImageWidget(QWidget* parent, Image& image);

    Image& image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Image& m_image;
};

} // namespace platform
