// SPDX-License-Identifier: MIT

#include "tools/make-icon/Icon.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace icon {

namespace {

// Premultiplied red, green, blue and coverage.
using Sample = std::array<double, 4>;

// Samples lie row by row, so samples must hold width * height of them; at does not check its
// arguments.
struct Plane {
    int width = 0;
    int height = 0;
    std::vector<Sample> samples;
    Sample& at(int x, int y) { return samples[static_cast<std::size_t>(y) * width + x]; }
    const Sample& at(int x, int y) const { return samples[static_cast<std::size_t>(y) * width + x]; }
};

// Grows the box by one-pixel boxes whose right and bottom are exclusive. If the whole picture is
// the key colour, the result is a default Rect.
picture::Rect opaqueBounds(const picture::Bitmap& picture, picture::Color key)
{
    picture::Rect box;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != key)
                box = box.united({ x, y, x + 1, y + 1 });
    return box;
}

// The box centred in a square a little larger than its larger side, on a transparent ground.
Plane squareAround(const picture::Bitmap& picture, picture::Color key, const picture::Rect& box)
{
    const int longer = std::max(box.right - box.left, box.bottom - box.top);
    // The margin is a sixteenth of the longer side, in whole pixels: 640 gives a square of 680.
    const int side = longer + longer / 16;
    Plane plane { side, side, std::vector<Sample>(static_cast<std::size_t>(side) * side) };
    // left and top are the picture coordinates of the square's corner. A box from 45 to 685 in a
    // square of 680 gives 45 - 20 = 25, so it starts at column 20 of the plane.
    const int left = box.left - (side - (box.right - box.left)) / 2;
    const int top = box.top - (side - (box.bottom - box.top)) / 2;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            const picture::Color c = picture.pixel(x, y);
            // Key pixels keep the zero sample, transparent. The others have coverage 1, so their
            // colours are already premultiplied.
            if (c != key)
                plane.at(x - left, y - top)
                    = { (c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, ((c >> 16) & 0xFF) / 255.0, 1.0 };
        }
    return plane;
}

// Averages along one axis: destination cell i covers source [i*n/size, (i+1)*n/size), edge
// cells in part.
Plane shrinkRows(const Plane& source, int size)
{
    Plane result { size, source.height, std::vector<Sample>(static_cast<std::size_t>(size) * source.height) };
    const double scale = static_cast<double>(source.width) / size;
    for (int y = 0; y < source.height; ++y)
        for (int i = 0; i < size; ++i) {
            // With 680 columns shrunk to 64, scale is 10.625 and cell 1 covers 10.625 to 21.25:
            // column 10 weighs 0.375, columns 11 to 20 weigh 1 and column 21 weighs 0.25.
            const double from = i * scale;
            const double to = from + scale;
            Sample sum {};
            // The test against source.width keeps the last cell inside the row if rounding puts to
            // just past the end.
            for (int x = static_cast<int>(from); x < static_cast<int>(std::ceil(to)) && x < source.width;
                 ++x) {
                const double weight = std::min<double>(x + 1, to) - std::max<double>(x, from);
                for (std::size_t k = 0; k < sum.size(); ++k)
                    sum[k] += weight * source.at(x, y)[k];
            }
            // The weights of a cell add up to scale, so this turns the sum into an average.
            for (double& channel : sum)
                channel /= scale;
            result.at(i, y) = sum;
        }
    return result;
}

// Swaps the axes so that shrinkRows can serve for columns too.
Plane transposed(const Plane& plane)
{
    Plane result { plane.height, plane.width, std::vector<Sample>(plane.samples.size()) };
    for (int y = 0; y < plane.height; ++y)
        for (int x = 0; x < plane.width; ++x)
            result.at(y, x) = plane.at(x, y);
    return result;
}

std::uint8_t byteOf(double value)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0));
}

} // namespace

Icon shrinkToIcon(const picture::Bitmap& picture, picture::Color key, int size)
{
    const Plane square = squareAround(picture, key, opaqueBounds(picture, key));
    // Read from the inside out: shrink the width, turn, shrink the height, turn back. The second
    // turn restores the orientation.
    const Plane shrunk = transposed(shrinkRows(transposed(shrinkRows(square, size)), size));

    Icon icon { size, std::vector<std::uint8_t>(static_cast<std::size_t>(size) * size * 4) };
    auto out = icon.rgba.begin();
    for (const Sample& s : shrunk.samples) {
        const double alpha = s[3];
        // Dividing by coverage undoes the premultiplying, so edges keep the bus's colour: red at
        // half coverage, { 0.5, 0, 0, 0.5 }, becomes 255, 0, 0, 128. Without coverage the colour
        // is written as 0, which avoids dividing by zero.
        for (int k = 0; k < 3; ++k)
            *out++ = byteOf(alpha > 0 ? s[k] / alpha : 0);
        *out++ = byteOf(alpha);
    }
    return icon;
}

} // namespace icon
