// SPDX-License-Identifier: MIT

#pragma once

#include "picture/Geometry.h"

#include <vector>

namespace platform {

// The boxes of a picture that wait to be repainted. Each box is painted and sent to the screen
// on its own, and Qt cuts boxes that overlap into bands (a spoke one pixel past its wheel
// makes a wheel three boxes), so a changed box joins a waiting one when the box around both
// is at most an eighth larger than the two together.
class RepaintBoxes {
public:
    // Notes a changed box; returns the box to repaint, which holds it.
    picture::Rect add(const picture::Rect& changed);
    // Everything waiting has been repainted.
    void clear() { m_waiting.clear(); }
    const std::vector<picture::Rect>& waiting() const { return m_waiting; }

    // Beyond this many, the waiting boxes become one.
    static constexpr std::size_t maxWaiting = 8;

private:
    std::vector<picture::Rect> m_waiting;
};

} // namespace platform
