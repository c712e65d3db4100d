// SPDX-License-Identifier: MIT

#include "app/picture/ShapeCache.h"

#include <algorithm>

namespace picture::raster {

void addSpan(std::vector<PaintedSpan>& recording, const PaintedSpan& span)
{
    recording.push_back(span);
}

// The shape's entry, or a new one in place of the shape used longest ago.
ShapeCache::Entry& ShapeCache::entryFor(const ShapeKey& key, bool& found)
{
    const auto same
        = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.key == key; });
    found = same != m_entries.end();
    if (found)
        return *same;
    if (m_entries.size() < capacity)
        return m_entries.emplace_back();
    // Its spans stay until a recording replaces them: only a kept shape's are painted.
    return *std::min_element(m_entries.begin(), m_entries.end(),
        [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
}

ShapeCache::Use ShapeCache::use(const ShapeKey& key)
{
    bool found = false;
    Entry& entry = entryFor(key, found);
    entry.lastUse = ++m_clock;
    if (!found) {
        entry.key = key;
        entry.state = State::SeenOnce;
        return {};
    }
    switch (entry.state) {
    case State::Kept:
        return { &entry.spans, nullptr };
    case State::TooLarge:
        return {};
    case State::SeenOnce:
        break;
    }
    m_recording = &entry;
    entry.spans.clear();
    return { nullptr, &entry.spans };
}

void ShapeCache::finishRecording()
{
    if (!m_recording)
        return;
    if (m_recording->spans.size() <= maxSpans) {
        m_recording->state = State::Kept;
    } else {
        m_recording->state = State::TooLarge;
        m_recording->spans = {};
    }
    m_recording = nullptr;
}

} // namespace picture::raster
