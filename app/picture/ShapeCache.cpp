// SPDX-License-Identifier: MIT

#include "app/picture/ShapeCache.h"

#include <algorithm>

namespace picture::raster {

const std::vector<PaintedSpan>* ShapeCache::find(const ShapeKey& key)
{
    for (Entry& entry : m_entries) {
        if (entry.key == key) {
            entry.lastUse = ++m_clock;
            return &entry.spans;
        }
    }
    return nullptr;
}

std::vector<PaintedSpan>& ShapeCache::startRecording(const ShapeKey& key)
{
    if (m_entries.size() < capacity) {
        m_entries.emplace_back();
        m_recording = m_entries.size() - 1;
    } else {
        const auto oldest = std::min_element(m_entries.begin(), m_entries.end(),
            [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
        m_recording = static_cast<std::size_t>(oldest - m_entries.begin());
    }
    Entry& entry = m_entries[m_recording];
    entry.key = key;
    entry.spans.clear();
    entry.lastUse = ++m_clock;
    return entry.spans;
}

void ShapeCache::finishRecording()
{
    Entry& entry = m_entries[m_recording];
    if (entry.spans.size() <= maxSpans)
        return;
    entry.spans = {};
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(m_recording));
}

} // namespace picture::raster
