// SPDX-License-Identifier: MIT

// PNG files for the tests that run as WebAssembly under node, which has no libpng: the chunks
// and the row filters here, the stream through node's own zlib. It reads what the tests
// have, 8-bit RGB pictures without interlacing, and says so of any other (laying an alpha
// channel onto black as libpng does would need its gamma rules).

#include "tools/png/Png.h"

#include <emscripten.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pngfile {

namespace {

// NOLINTBEGIN: JavaScript.
// The stream inflated into the buffer, which it must fill exactly; -1 when it does not.
EM_JS(int, nodeInflate, (const std::uint8_t* data, int size, std::uint8_t* out, int outSize), {
    try {
        // The subarray is a view of the module's memory, not a copy. inflateSync throws on a
        // malformed stream, and the catch below turns that into -1, so no JavaScript exception
        // reaches the C++ caller.
        var result = require('zlib').inflateSync(HEAPU8.subarray(data, data + size));
        // A 7 by 5 picture must give 5 * (7 * 3 + 1) = 110 bytes. A shorter result would leave
        // zeroed rows that look like pixels, and a longer one would overrun the buffer.
        if (result.length != outSize)
            return -1;
        HEAPU8.set(result, out);
        return result.length;
    } catch (e) {
        return -1;
    }
});
// The bytes deflated into the buffer; their count, or -1 when they do not fit.
EM_JS(int, nodeDeflate, (const std::uint8_t* data, int size, std::uint8_t* out, int outSize), {
    var result = require('zlib').deflateSync(HEAPU8.subarray(data, data + size));
    if (result.length > outSize)
        return -1;
    HEAPU8.set(result, out);
    return result.length;
});
// NOLINTEND

using Bytes = std::vector<std::uint8_t>;

// Eight bytes, none of them zero, so the view built from the literal has the full length.
constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
constexpr int largestSide = 1 << 15;

// PNG's CRC-32 over a chunk's type and data; the length field is not part of it. With empty data,
// as in IEND, the four type letters alone are summed.
std::uint32_t crc(std::string_view type, const Bytes& data)
{
    // Built once, on the first call. Entry n is what eight single-bit steps make of the byte n, so
    // each byte of a chunk costs one lookup.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t {};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    const auto add = [&](std::uint8_t byte) { c = table[(c ^ byte) & 0xFF] ^ (c >> 8); };
    for (const char letter : type)
        add(static_cast<std::uint8_t>(letter));
    for (const std::uint8_t byte : data)
        add(byte);
    return c ^ 0xFFFFFFFFu;
}

// The caller must have four readable bytes at p. The top three are widened to unsigned before
// shifting, since a plain int shifted by 24 could reach the sign bit. 00 00 00 0D gives 13.
std::uint32_t bigEndian(const std::uint8_t* p)
{
    return std::uint32_t { p[0] } << 24 | std::uint32_t { p[1] } << 16 | std::uint32_t { p[2] } << 8 | p[3];
}

// The reverse of bigEndian: 13 is appended as 00 00 00 0D. The shift has to be signed, because the
// loop ends when it drops to -8.
void putBigEndian(std::string& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void putChunk(std::string& out, std::string_view type, const Bytes& data)
{
    putBigEndian(out, static_cast<std::uint32_t>(data.size()));
    out.append(type);
    out.append(data.begin(), data.end());
    putBigEndian(out, crc(type, data));
}

// The zeros remain when no IHDR chunk is met, and the size check at the end of compressedRows then
// refuses the file.
struct Header {
    int width = 0;
    int height = 0;
};

// The bytes of a pixel in the pictures read: R, G, B.
constexpr std::size_t pixel = 3;

// The picture's rows with their filter bytes, from the chunks; throws on a broken file.
Bytes compressedRows(const std::string& file, const std::filesystem::path& path, Header& header)
{
    const auto fail = [&](const std::string& why) {
        throw std::runtime_error("cannot read " + path.string() + ": " + why);
    };
    if (!file.starts_with(signature))
        fail("not a PNG");
    Bytes stream;
    bool ended = false;
    // Only IEND ends the loop. A file without it runs out of bytes and fails as cut short.
    for (std::size_t at = signature.size(); !ended;) {
        // A chunk takes at least 12 bytes: length, type and checksum, 4 each. The signature check
        // and the length check below keep the position within the file, so this unsigned
        // subtraction cannot wrap.
        if (file.size() - at < 12)
            fail("cut short");
        const auto* p = reinterpret_cast<const std::uint8_t*>(
            file.data() + at); // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast): the file's bytes
        const std::size_t length = bigEndian(p);
        // The length is compared with what is left, not added to the position, so a huge value
        // from the file cannot overflow the sum.
        if (length > file.size() - at - 12)
            fail("cut short");
        const std::string type = file.substr(at + 4, 4);
        const Bytes data(p + 8, p + 8 + length);
        if (bigEndian(p + 8 + length) != crc(type, data))
            fail("a damaged " + type + " chunk");
        at += 12 + length;
        if (type == "IHDR") {
            if (length != 13)
                fail("a damaged header");
            // Clamped before the cast, as a value above the int range could turn negative.
            // 0xFFFFFFFF becomes 32769, one more than the largest side, which the check after the
            // loop refuses.
            header.width = static_cast<int>(std::min<std::uint32_t>(bigEndian(data.data()), largestSide + 1));
            header.height
                = static_cast<int>(std::min<std::uint32_t>(bigEndian(data.data() + 4), largestSide + 1));
            // In the header data, byte 8 is the bit depth, 9 the colour type (2 is RGB) and 12 the
            // interlacing.
            if (data[8] != 8 || data[9] != 2 || data[12] != 0)
                fail("only 8-bit RGB pictures without interlacing are read here");
        } else if (type == "IDAT") {
            // An encoder may split the zlib stream over several IDAT chunks at any byte, so they
            // are joined in file order before inflating.
            stream.insert(stream.end(), data.begin(), data.end());
        } else if (type == "IEND") {
            ended = true;
        } else if (!(type[0] & 0x20)) {
            // Bit 0x20 makes the first letter lower case, which marks a chunk a reader may skip,
            // such as tEXt. An upper-case one is needed to show the picture properly.
            fail("an unknown critical chunk " + type);
        }
    }
    if (header.width <= 0 || header.height <= 0 || header.width > largestSide || header.height > largestSide)
        fail("unreasonable size");
    return stream;
}

// Picks the neighbour nearest to left + up - upLeft; ties go to left, then up. For 10, 20 and 12
// the estimate is 18, the distances are 8, 2 and 6, and the result is 20.
std::uint8_t paeth(int left, int up, int upLeft)
{
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left);
    const int toUp = std::abs(estimate - up);
    const int toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft)
        return static_cast<std::uint8_t>(left);
    return static_cast<std::uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

// Undoes each row's filter in place; false on a filter type PNG does not have.
bool unfiltered(Bytes& rows, const Header& header)
{
    const std::size_t stride = static_cast<std::size_t>(header.width) * pixel + 1;
    for (std::size_t y = 0; y < static_cast<std::size_t>(header.height); ++y) {
        // Points past the filter byte, so row[-1] is the filter and row - stride is the first
        // pixel byte of the row above.
        std::uint8_t* row = rows.data() + y * stride + 1;
        const std::uint8_t* above = y > 0 ? row - stride : nullptr;
        const std::uint8_t filter = row[-1];
        for (std::size_t i = 0; i < stride - 1; ++i) {
            // Neighbours outside the picture count as 0. The others must already be restored,
            // which is why rows run top down and bytes left to right.
            const int left = i >= pixel ? row[i - pixel] : 0;
            const int up = above ? above[i] : 0;
            const int upLeft = above && i >= pixel ? above[i - pixel] : 0;
            switch (filter) {
            case 0:
                break;
            case 1:
                // Filters work modulo 256, and the cast does the wrapping: 250 + 10 gives 4.
                row[i] = static_cast<std::uint8_t>(row[i] + left);
                break;
            case 2:
                row[i] = static_cast<std::uint8_t>(row[i] + up);
                break;
            case 3:
                // The sum is halved as an int: 255 and 254 average to 254, where a sum wrapped to
                // a byte first would give 126.
                row[i] = static_cast<std::uint8_t>(row[i] + (left + up) / 2);
                break;
            case 4:
                row[i] = static_cast<std::uint8_t>(row[i] + paeth(left, up, upLeft));
                break;
            default:
                return false;
            }
        }
    }
    return true;
}

} // namespace

void writePng(const Pixels& pixels, const std::filesystem::path& file)
{
    const std::size_t rowBytes
        = static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.channels);
    // The sides are tested first, so a row size computed from a negative width is never used.
    if (pixels.width <= 0 || pixels.height <= 0
        || pixels.bytes.size() != rowBytes * static_cast<std::size_t>(pixels.height))
        throw std::runtime_error("cannot write " + file.string() + ": the pixels do not fill the picture");
    Bytes rows;
    rows.reserve(pixels.bytes.size() + static_cast<std::size_t>(pixels.height));
    for (std::size_t at = 0; at < pixels.bytes.size(); at += rowBytes) {
        rows.push_back(0); // no filter
        rows.insert(rows.end(), pixels.bytes.begin() + static_cast<std::ptrdiff_t>(at),
            pixels.bytes.begin() + static_cast<std::ptrdiff_t>(at + rowBytes));
    }
    // zlib's own bound on what deflating can add, with room to spare.
    Bytes stream(rows.size() + rows.size() / 8 + 64);
    const int size = nodeDeflate(
        rows.data(), static_cast<int>(rows.size()), stream.data(), static_cast<int>(stream.size()));
    if (size < 0)
        throw std::runtime_error("cannot write " + file.string() + ": zlib failed");
    // Cut to the real count, so that the IDAT length and checksum cover the stream and not the
    // spare room.
    stream.resize(static_cast<std::size_t>(size));

    Bytes header;
    std::string bytes;
    putBigEndian(bytes, static_cast<std::uint32_t>(pixels.width));
    putBigEndian(bytes, static_cast<std::uint32_t>(pixels.height));
    header.assign(bytes.begin(), bytes.end());
    // Bit depth 8, the colour type, then zeros for compression, filter method and interlacing. An
    // RGBA picture gets type 6, which readPng refuses.
    header.insert(
        header.end(), { 8, static_cast<std::uint8_t>(pixels.channels == Channels::Rgba ? 6 : 2), 0, 0, 0 });
    std::string out(signature);
    putChunk(out, "IHDR", header);
    putChunk(out, "IDAT", stream);
    putChunk(out, "IEND", {});
    std::ofstream written(file, std::ios::binary);
    written.write(out.data(), static_cast<std::streamsize>(out.size()));
    // Flushing here brings out a failed open or write while it can still be reported; the stream's
    // destructor would drop it.
    if (!written.flush())
        throw std::runtime_error("cannot write " + file.string());
}

Pixels readPng(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + file.string());
    const std::string bytes { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
    Header header;
    const Bytes stream = compressedRows(bytes, file, header);
    const std::size_t stride = static_cast<std::size_t>(header.width) * pixel + 1;
    Bytes rows(stride * static_cast<std::size_t>(header.height));
    // The order matters: the filters are undone only after inflating has filled all the rows.
    if (nodeInflate(
            stream.data(), static_cast<int>(stream.size()), rows.data(), static_cast<int>(rows.size()))
            < 0
        || !unfiltered(rows, header))
        throw std::runtime_error("cannot decode " + file.string());

    Pixels pixels { header.width, header.height, Channels::Rgb, {} };
    pixels.bytes.reserve(rows.size() - static_cast<std::size_t>(header.height));
    for (std::size_t y = 0; y < static_cast<std::size_t>(header.height); ++y)
        pixels.bytes.insert(pixels.bytes.end(), rows.begin() + static_cast<std::ptrdiff_t>(y * stride + 1),
            rows.begin() + static_cast<std::ptrdiff_t>((y + 1) * stride));
    return pixels;
}

} // namespace pngfile
