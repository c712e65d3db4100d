// SPDX-License-Identifier: MIT

#include "platform/WindowIcon.h"

#include <QImage>
#include <QPixmap>
#include <cstdint>
#include <cstring>

namespace platform {

namespace {

struct IconSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

} // namespace

QIcon iconFromPixels(const QByteArray& words)
{
    IconSize size;
    if (words.size() < qsizetype(sizeof size))
        return {};
    std::memcpy(&size, words.constData(), sizeof size);
    if (size.width > 0xFFFF || size.height > 0xFFFF
        || words.size() != qsizetype(sizeof size) + qsizetype(size.width) * size.height * 4)
        return {};
    // Copied row by row, since a resource's bytes need not be aligned for 32-bit words.
    QImage image { int(size.width), int(size.height), QImage::Format_ARGB32 };
    const qsizetype rowBytes = qsizetype(size.width) * 4;
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(image.scanLine(y), words.constData() + sizeof size + y * rowBytes, std::size_t(rowBytes));
    return QIcon(QPixmap::fromImage(std::move(image)));
}

} // namespace platform
