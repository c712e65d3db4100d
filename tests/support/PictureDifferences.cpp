// SPDX-License-Identifier: MIT

#include "tests/support/PictureDifferences.h"

#include "tests/support/Png.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace support {

namespace {

// Compares a drawn bitmap with a reference PNG and words the outcome as one line, empty when they
// match. Both public overloads go through differences(), which loads the reference, checks the
// sizes and lets compare() gather the count, first pixel and bounding box. Given steps, it looks
// up the one to name by that first pixel. After a mismatch, and with a folder set in the
// environment, it saves the pictures there and adds the folder to the message.
struct Differences {
    long count = 0;
    picture::Point first;
    picture::Rect box; // right and bottom outside
};

// Both bitmaps must have the same size, which differences() checks beforehand: the loops run over
// the size of actual and read reference at the same places.
Differences compare(const picture::Bitmap& actual, const picture::Bitmap& reference)
{
    Differences d;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) == reference.pixel(x, y))
                continue;
            if (d.count++ == 0)
                d.first = { x, y };
            // Right and bottom lie outside, so a pixel is a rectangle one wide and one high: (3,0)
            // and (1,2) together give left 1, top 0, right 4, bottom 3.
            d.box = d.box.united({ x, y, x + 1, y + 1 });
        }
    return d;
}

picture::Color faded(picture::Color c)
{
    picture::Color out = 0;
    // Each channel moves three quarters of the way to white: 0 becomes 765 / 4 = 191 and 255 stays
    // 255. So no faded colour can equal the pure red of a differing pixel.
    for (int shift = 0; shift < 24; shift += 8)
        out |= ((((c >> shift) & 0xFFu) + 3 * 0xFFu) / 4) << shift;
    return out;
}

picture::Bitmap diffPicture(const picture::Bitmap& actual, const picture::Bitmap& reference)
{
    picture::Bitmap diff(reference.width(), reference.height());
    for (int y = 0; y < diff.height(); ++y)
        for (int x = 0; x < diff.width(); ++x) {
            const picture::Color r = reference.pixel(x, y);
            diff.setPixel(x, y, actual.pixel(x, y) == r ? faded(r) : 0x0000FF);
        }
    return diff;
}

std::optional<std::filesystem::path> diffFolder()
{
    const char* folder = std::getenv("AUTOBUS_DIFF_DIR");
    if (folder == nullptr || *folder == '\0')
        return std::nullopt;
    return std::filesystem::path(folder);
}

std::string hex(picture::Color c)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%06X", static_cast<unsigned>(c));
    return text;
}

// "; ...": which step's change box holds the pixel, the last of them if several do.
std::string stepHolding(picture::Point pixel, std::span<const replay::DrawnStep> steps)
{
    const auto holds = [&](const replay::DrawnStep& step) { return step.changed.contains(pixel); };
    // Searched from the back, because a later step paints over what earlier ones left at the
    // pixel.
    const auto last = std::find_if(steps.rbegin(), steps.rend(), holds);
    if (last == steps.rend())
        return "; no drawing step's change box holds it";
    return "; the last step whose change box holds it: line " + std::to_string(last->line) + " \""
        + last->command + "\"";
}

std::string differences(const picture::Bitmap& actual, const std::filesystem::path& referencePng,
    const std::span<const replay::DrawnStep>* steps)
{
    const picture::Bitmap reference = loadPng(referencePng);
    std::string message;
    std::optional<Differences> d;
    if (actual.width() != reference.width() || actual.height() != reference.height()) {
        message = referencePng.filename().string() + ": size " + std::to_string(actual.width()) + "x"
            + std::to_string(actual.height()) + ", reference " + std::to_string(reference.width()) + "x"
            + std::to_string(reference.height());
    } else {
        // Left empty when the sizes differ, and then no diff picture is made below, since the two
        // have no common set of pixels.
        d = compare(actual, reference);
        if (d->count == 0)
            return "";
        const auto [x, y] = d->first;
        message = referencePng.filename().string() + ": " + std::to_string(d->count)
            + " pixels differ, first at (" + std::to_string(x) + "," + std::to_string(y) + ") ours "
            + hex(actual.pixel(x, y)) + " reference " + hex(reference.pixel(x, y)) + ", all within x "
            + std::to_string(d->box.left) + ".." + std::to_string(d->box.right - 1) + " y "
            + std::to_string(d->box.top) + ".." + std::to_string(d->box.bottom - 1);
        if (steps)
            message += stepHolding(d->first, *steps);
    }
    if (const auto folder = diffFolder()) {
        std::filesystem::create_directories(*folder);
        const std::string stem = referencePng.stem().string();
        savePng(actual, *folder / (stem + ".actual.png"));
        if (d)
            savePng(diffPicture(actual, reference), *folder / (stem + ".diff.png"));
        message += " (pictures in " + folder->string() + ")";
    }
    return message;
}

} // namespace

std::string pictureDifferences(const picture::Bitmap& actual, const std::filesystem::path& referencePng)
{
    // A null pointer leaves steps out of the message, whereas an empty span still adds that no
    // step holds the pixel.
    return differences(actual, referencePng, nullptr);
}

std::string pictureDifferences(const picture::Bitmap& actual, const std::filesystem::path& referencePng,
    std::span<const replay::DrawnStep> steps)
{
    return differences(actual, referencePng, &steps);
}

} // namespace support
