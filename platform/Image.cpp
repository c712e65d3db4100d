// SPDX-License-Identifier: MIT

#include "platform/Image.h"

namespace platform {

Image::~Image() = default;

picture::Canvas& Image::canvas()
{
    if (!m_canvas) {
        // The picture keeps the size the control has now, whatever happens to it later.
        const picture::Rect box = geometry();
        m_bitmap = std::make_unique<picture::Bitmap>(
            static_cast<int>(box.width()), static_cast<int>(box.height()));
        m_canvas = std::make_unique<picture::Canvas>(*m_bitmap);
        m_canvas->setChangeHandler(
            [this](const picture::Rect& changed) { invalidate(m_repaint.add(changed)); });
        pictureCreated();
    }
    return *m_canvas;
}

} // namespace platform
