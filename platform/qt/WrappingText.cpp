// SPDX-License-Identifier: MIT

#include "platform/qt/WrappingText.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <memory>

namespace platform {

// Sizes read-only text for a layout as a label would be sized. textSize() measures,
// heightForWidth() caps the height it finds, and sizeHint() caps the unwrapped width before asking
// for the height at that width. The limits from setLimits() are read at each query, so no size is
// stored.
WrappingText::WrappingText(QWidget* parent)
    : QTextEdit(parent)
{
    setReadOnly(true);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document()->setDocumentMargin(0);
    viewport()->setAutoFillBackground(false);
    QPalette colours = palette();
    // An edit draws with the Text role, a label with WindowText.
    colours.setBrush(QPalette::Text, colours.windowText());
    setPalette(colours);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void WrappingText::setLimits(int widthLimit, int heightLimit)
{
    m_widthLimit = widthLimit;
    m_heightLimit = heightLimit;
    updateGeometry();
}

void WrappingText::showText(const QString& text)
{
    setPlainText(text);
    QTextCursor cursor(document());
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        const Qt::LayoutDirection direction
            = block.text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        if (block.textDirection() == direction)
            continue;
        QTextBlockFormat format = block.blockFormat();
        format.setLayoutDirection(direction);
        // With nothing selected, the format set next reaches this block alone.
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
}

QSize WrappingText::textSize(int width) const
{
    // Setting a width lays the document out again, so a copy is measured and the shown one keeps
    // its layout.
    const std::unique_ptr<QTextDocument> measure(document()->clone());
    measure->setDefaultFont(font());
    measure->setTextWidth(width);
    const QSizeF size = measure->size();
    // Rounded up, since a width of 120.2 cut to 120 could wrap the last word.
    return { static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height())) };
}

QSize WrappingText::sizeHint() const
{
    // Text 450 wide under a limit of 300 gives 300, and the height is then that of the wrapped
    // lines.
    const int width = std::min(textSize().width(), m_widthLimit);
    return { width, heightForWidth(width) };
}

QSize WrappingText::minimumSizeHint() const
{
    return sizeHint();
}

int WrappingText::heightForWidth(int width) const
{
    return std::min(textSize(width).height(), m_heightLimit);
}

} // namespace platform
