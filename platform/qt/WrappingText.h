// SPDX-License-Identifier: MIT

#pragma once

#include <QTextEdit>

namespace platform {

// Plain text shown in full however long its words: a line breaks at a blank where it can
// and anywhere where it must, never wider than `widthLimit`, and a text taller than
// `heightLimit` scrolls. It looks like a label: no frame, no background of its own, no focus,
// and it can be selected with the mouse.
class WrappingText : public QTextEdit {
public:
    explicit WrappingText(QWidget* parent = nullptr);

    void setLimits(int widthLimit, int heightLimit);
    // Shows the plain text. Each paragraph runs in the direction of its first strong letter
    // outside isolates, as Unicode's rule says; Qt's own choice looks inside them too.
    void showText(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

private:
    // The text's size laid out at that width; without a width, on lines as long as they are.
    QSize textSize(int width = -1) const;

    int m_widthLimit = QWIDGETSIZE_MAX;
    int m_heightLimit = QWIDGETSIZE_MAX;
};

} // namespace platform
