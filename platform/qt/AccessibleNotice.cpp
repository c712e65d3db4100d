// SPDX-License-Identifier: MIT

#include "platform/qt/AccessibleNotice.h"

namespace platform {

AccessibleNotice::AccessibleNotice(QAccessibleInterface& parent)
    : m_parent(parent)
{
}

void AccessibleNotice::show(const QString& news)
{
    if (news != m_news) {
        m_news = news;
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
    // Shown again with news it already had: the same drawing done once more is news too.
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

QWindow* AccessibleNotice::window() const
{
    return m_parent.window();
}

QString AccessibleNotice::text(QAccessible::Text text) const
{
    return text == QAccessible::Name ? m_news : QString();
}

// Hidden until its first news.
QAccessible::State AccessibleNotice::state() const
{
    QAccessible::State state;
    state.invisible = m_news.isEmpty();
    return state;
}

} // namespace platform
