// SPDX-License-Identifier: MIT

#include "platform/qt/WindowIcon.h"

#include <QImage>
#include <QList>
#include <QPixmap>
#include <cstdint>
#include <cstring>

namespace platform {

namespace {

struct IconSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// The image at `at`, which moves past it; a null image when the words end too soon.
QImage nextImage(const QByteArray& words, qsizetype& at)
{
    IconSize size;
    if (words.size() - at < qsizetype(sizeof size))
        return {};
    std::memcpy(&size, words.constData() + at, sizeof size);
    at += qsizetype(sizeof size);
    const qsizetype rowBytes = qsizetype(size.width) * 4;
    if (size.width > 0xFFFF || size.height > 0xFFFF || words.size() - at < rowBytes * size.height)
        return {};
    // Copied row by row, since a resource's bytes need not be aligned for 32-bit words.
    QImage image { int(size.width), int(size.height), QImage::Format_ARGB32 };
    for (int y = 0; y < image.height(); ++y, at += rowBytes)
        std::memcpy(image.scanLine(y), words.constData() + at, std::size_t(rowBytes));
    return image;
}

} // namespace

QIcon iconFromPixels(const QByteArray& words)
{
    QList<QImage> images;
    for (qsizetype at = 0; at < words.size();) {
        QImage image = nextImage(words, at);
        if (image.isNull())
            return {};
        images.push_back(std::move(image));
    }
    QIcon icon;
    for (QImage& image : images)
        icon.addPixmap(QPixmap::fromImage(std::move(image)));
    return icon;
}

} // namespace platform
