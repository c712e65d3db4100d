// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>

namespace platform {

class ImageWidget;

// The picture as a screen reader meets it: an image, described by what is drawn on it now.
class AccessibleImage : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit AccessibleImage(ImageWidget& widget);

    QString text(QAccessible::Text text) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QString imageDescription() const override;
    QSize imageSize() const override;
    QPoint imagePosition() const override;

private:
    ImageWidget& imageWidget() const;
};

} // namespace platform
