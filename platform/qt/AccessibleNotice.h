// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleInterface>

namespace platform {

// News a screen reader reads out when it shows, though nothing around it has the focus: a
// notification inside another accessible object, shown anew with each news. It is no widget,
// so it takes no room on the screen and no place in the tab order.
class AccessibleNotice : public QAccessibleInterface {
public:
    // `parent` holds the notice among its children and outlives it.
    explicit AccessibleNotice(QAccessibleInterface& parent);

    // The news is the notice's name; a screen reader is told of both changes.
    void show(const QString& news);

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override { return &m_parent; }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    QString text(QAccessible::Text text) const override;
    void setText(QAccessible::Text /*text*/, const QString& /*value*/) override { }
    QRect rect() const override { return {}; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override;

private:
    QAccessibleInterface& m_parent;
    QString m_news;
};

} // namespace platform
