// SPDX-License-Identifier: MIT

#include "platform/Image.h"

#include "platform/Form.h"

namespace platform {

Image::Image(Form& form, const ControlDescription& description)
    : Control(description, toolkit::createImage(form.native(), description, *this))
{
}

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
            [this](const picture::Rect& changed) { toolkit::invalidate(native(), m_repaint.add(changed)); });
        toolkit::pictureCreated(native());
    }
    return *m_canvas;
}

} // namespace platform
