// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>

namespace platform {

class AccessibleNotice;
class ImageWidget;

// The picture as a screen reader meets it: an image, described by what is drawn on it now,
// with a notice inside that reads out each new description.
class AccessibleImage : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit AccessibleImage(ImageWidget& widget);
    ~AccessibleImage() override;
    AccessibleImage(const AccessibleImage&) = delete;
    AccessibleImage& operator=(const AccessibleImage&) = delete;

    // Reads the description out once, though the picture never has the focus.
    void announce(const QString& description);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

    QString text(QAccessible::Text text) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QString imageDescription() const override;
    QSize imageSize() const override;
    QPoint imagePosition() const override;

private:
    ImageWidget& imageWidget() const;

    AccessibleNotice* m_notice; // owned by Qt's register of accessible objects
    QAccessible::Id m_noticeId;
};

// What a command has drawn, read out once it has ended, if the widget is a picture.
void announceDescription(QWidget& widget, const QString& description);

} // namespace platform
