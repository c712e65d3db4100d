// SPDX-License-Identifier: MIT

#include "platform/qt/WindowIcon.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <cstdint>
#include <vector>

namespace {

// Copies the words in the machine's own byte order; the result does not depend on the vector's
// lifetime.
QByteArray bytesOf(const std::vector<std::uint32_t>& words)
{
    return { reinterpret_cast<const char*>(words.data()), qsizetype(words.size() * sizeof(std::uint32_t)) };
}

} // namespace

TEST(WindowIcon, HoldsEverySizeWithItsPixelsAsStored)
{
    // 3 x 2: opaque colours and a transparent corner, rows top to bottom; then 1 x 1.
    const std::vector<std::uint32_t> large
        = { 0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF808080, 0xFFFFFF00, 0 };
    const std::uint32_t small = 0xFF123456;
    // Each image is its width, its height and then its pixels, with the next image right behind: 2
    // + 6 words, then 2 + 1, make 11 words or 44 bytes.
    std::vector<std::uint32_t> words = { 3, 2 };
    words.insert(words.end(), large.begin(), large.end());
    words.insert(words.end(), { 1, 1, small });
    // One byte in front: the words need not be aligned.
    const QByteArray stored = QByteArray(1, '\0') + bytesOf(words);

    const QIcon icon = platform::iconFromPixels(stored.sliced(1));
    ASSERT_EQ(icon.availableSizes(), (QList<QSize> { QSize(3, 2), QSize(1, 1) }));
    // The conversion gives plain ARGB values to compare, whatever format the pixmap hands back.
    const QImage image = icon.pixmap(QSize(3, 2)).toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(image.pixel(x, y), large[std::size_t(y) * 3 + x]) << "at " << x << "," << y;
    EXPECT_EQ(icon.pixmap(QSize(1, 1)).toImage().pixel(0, 0), small);
}

TEST(WindowIcon, WordsOfTheWrongLengthGiveNoIcon)
{
    const std::vector<std::uint32_t> oneByOne = { 1, 1, 0xFF112233 };
    const QByteArray whole = bytesOf(oneByOne);
    // The whole image is 12 bytes: 4 hold only a width, 8 a size without its pixel, 11 cut the
    // pixel short. A good image does not save the icon when a broken one follows. The 65535 x
    // 65535 case keeps to the side limit but would need about 17 GB of pixels, a byte count that
    // does not fit in 32 bits.
    const struct {
        const char* what;
        QByteArray words;
    } cases[] = {
        { "nothing", {} },
        { "half a size", whole.first(4) },
        { "no pixels", whole.first(8) },
        { "a byte short", whole.chopped(1) },
        { "a pixel too many", whole + bytesOf({ 0xFF112233 }) },
        { "a whole image, then half a size", whole + whole.first(4) },
        { "no pixels for 0 x 0", bytesOf({ 0, 0 }) },
        { "a side beyond 65535", bytesOf({ 0x10000, 0 }) },
        { "a size far beyond its pixels", bytesOf({ 0xFFFF, 0xFFFF, 0xFF112233 }) },
    };
    for (const auto& wrong : cases)
        EXPECT_TRUE(platform::iconFromPixels(wrong.words).isNull()) << wrong.what;
}
