// SPDX-License-Identifier: MIT

#pragma once

#include "picture/Bitmap.h"
#include "picture/Canvas.h"
#include "platform/Control.h"
#include "platform/RepaintBoxes.h"

#include <memory>

namespace platform {

// An image control with a drawable picture. It paints nothing of its own, so the window's
// background shows, until the first request for its canvas creates the picture: a black
// bitmap of the control's size, shown unscaled at its top left corner from then on. What a
// drawing changes is repainted from the event loop, once the running handler has returned.
class Image : public Control {
public:
    Image(Form& form, const ControlDescription& description);
    ~Image() override;

    picture::Canvas& canvas();
    // Null until the canvas was first requested.
    const picture::Bitmap* picture() const { return m_bitmap.get(); }

    // The boxes waiting to be repainted, each holding some of the changes.
    const std::vector<picture::Rect>& waitingRepaint() const { return m_repaint.waiting(); }
    // The toolkit's word that the boxes waiting to be repainted have been.
    void repainted() { m_repaint.clear(); }

private:
    std::unique_ptr<picture::Bitmap> m_bitmap;
    std::unique_ptr<picture::Canvas> m_canvas;
    RepaintBoxes m_repaint;
};

} // namespace platform
