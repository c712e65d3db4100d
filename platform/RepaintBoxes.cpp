// SPDX-License-Identifier: MIT

#include "platform/RepaintBoxes.h"

#include <cstdint>

namespace platform {

namespace {

std::int64_t area(const picture::Rect& box)
{
    return box.width() * box.height();
}

bool worthJoining(const picture::Rect& a, const picture::Rect& b)
{
    return area(a.united(b)) * 8 <= (area(a) + area(b)) * 9;
}

} // namespace

picture::Rect RepaintBoxes::add(const picture::Rect& changed)
{
    picture::Rect box = changed;
    // A joined box is larger, and may now be worth joining with a box it passed over.
    for (auto waiting = m_waiting.begin(); waiting != m_waiting.end();) {
        if (worthJoining(*waiting, box)) {
            box = box.united(*waiting);
            m_waiting.erase(waiting);
            waiting = m_waiting.begin();
        } else {
            ++waiting;
        }
    }
    if (m_waiting.size() == maxWaiting) {
        for (const picture::Rect& waiting : m_waiting)
            box = box.united(waiting);
        m_waiting.clear();
    }
    m_waiting.push_back(box);
    return box;
}

} // namespace platform
