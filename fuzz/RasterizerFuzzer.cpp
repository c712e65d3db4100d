// Draws random shapes with any signed 32-bit coordinates and both pens on a small bitmap.
// Beyond what the sanitizers see (no crash, no undefined behaviour, no write outside the
// bitmap's memory), every pixel a shape changes must lie in a box the canvas reported for
// it, and every reported box must lie inside the bitmap.
#include "app/picture/Canvas.h"

#include <array>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Reads the fuzzer's bytes as drawing commands; past the end every byte reads as zero.
class Commands {
public:
    Commands(const std::uint8_t* data, std::size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    bool atEnd() const { return m_at >= m_size; }
    std::uint8_t byte() { return m_at < m_size ? m_data[m_at++] : 0; }

    std::uint32_t word()
    {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = value << 8 | byte();
        return value;
    }

    // Mostly near the bitmap, where the clipping edges are; else the extremes, else anything.
    std::int32_t coordinate()
    {
        static constexpr std::array<std::int32_t, 10> extremes { INT_MIN, INT_MIN + 1, -65536, -2, -1, 65535,
            65536, 1 << 30, INT_MAX - 1, INT_MAX };
        const std::uint8_t kind = byte();
        if (kind < 128)
            return static_cast<std::int8_t>(byte());
        if (kind < 192)
            return extremes[byte() % extremes.size()];
        return static_cast<std::int32_t>(word());
    }

    // Braces read the four in order, as arguments of a call would not be.
    picture::Rect box() { return { coordinate(), coordinate(), coordinate(), coordinate() }; }

    picture::Color color() { return word() & 0xFFFFFF; }

    // One or two mostly; now and then any width, which must act as one of the two pens.
    int penWidth()
    {
        const std::uint8_t kind = byte();
        return kind < 240 ? 1 + kind % 2 : static_cast<std::int32_t>(word());
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

constexpr int largestSide = 40;
constexpr int mostShapes = 64;
constexpr std::size_t mostCorners = 32;

[[noreturn]] void fail(const char* what, int x, int y)
{
    std::fprintf(stderr, "rasterizer: %s at (%d, %d)\n", what, x, y);
    std::abort();
}

bool inside(const picture::Rect& box, const picture::Rect& bounds)
{
    return box.left >= bounds.left && box.top >= bounds.top && box.right <= bounds.right
        && box.bottom <= bounds.bottom;
}

class Drawing {
public:
    Drawing(int width, int height)
        : m_bitmap(width, height)
        , m_canvas(m_bitmap)
    {
        m_canvas.setChangeHandler([this](const picture::Rect& box) {
            if (box.isEmpty() || !inside(box, m_bitmap.bounds()))
                fail("reported box outside the bitmap, corner", box.left, box.top);
            m_reported.push_back(box);
        });
    }

    void drawNext(Commands& commands)
    {
        const std::vector<picture::Color> before = pixels();
        m_reported.clear();
        draw(commands);
        checkChangesReported(before);
    }

private:
    void draw(Commands& commands)
    {
        switch (commands.byte() % 8) {
        case 0:
            m_canvas.fillRect(commands.box());
            return;
        case 1:
            outline(&picture::Canvas::rectangle, commands.box());
            return;
        case 2:
            outline(&picture::Canvas::ellipse, commands.box());
            return;
        case 3:
            moveOrLine(commands, false);
            return;
        case 4:
            moveOrLine(commands, true);
            return;
        case 5:
            polygon(commands);
            return;
        case 6:
            m_canvas.setPenColor(commands.color());
            m_canvas.setPenWidth(commands.penWidth());
            return;
        default:
            m_canvas.setBrushColor(commands.color());
            return;
        }
    }

    void outline(void (picture::Canvas::*shape)(int, int, int, int), const picture::Rect& box)
    {
        (m_canvas.*shape)(box.left, box.top, box.right, box.bottom);
    }

    void moveOrLine(Commands& commands, bool line)
    {
        const picture::Point to { commands.coordinate(), commands.coordinate() };
        if (line)
            m_canvas.lineTo(to.x, to.y);
        else
            m_canvas.moveTo(to.x, to.y);
        if (m_canvas.penPos() != to)
            fail("pen not left at the end point", to.x, to.y);
    }

    void polygon(Commands& commands)
    {
        std::vector<picture::Point> corners(1 + commands.byte() % mostCorners);
        for (auto& corner : corners)
            corner = { commands.coordinate(), commands.coordinate() };
        m_canvas.polygon(corners);
    }

    std::vector<picture::Color> pixels() const
    {
        std::vector<picture::Color> all;
        all.reserve(static_cast<std::size_t>(m_bitmap.width()) * static_cast<std::size_t>(m_bitmap.height()));
        for (int y = 0; y < m_bitmap.height(); ++y)
            for (int x = 0; x < m_bitmap.width(); ++x)
                all.push_back(m_bitmap.pixel(x, y));
        return all;
    }

    void checkChangesReported(const std::vector<picture::Color>& before) const
    {
        std::size_t at = 0;
        for (int y = 0; y < m_bitmap.height(); ++y)
            for (int x = 0; x < m_bitmap.width(); ++x)
                if (m_bitmap.pixel(x, y) != before[at++] && !reported(x, y))
                    fail("pixel changed outside every reported box", x, y);
    }

    bool reported(int x, int y) const
    {
        for (const auto& box : m_reported)
            if (box.contains({ x, y }))
                return true;
        return false;
    }

    picture::Bitmap m_bitmap;
    picture::Canvas m_canvas;
    std::vector<picture::Rect> m_reported;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Commands commands(data, size);
    const int width = 1 + commands.byte() % largestSide;
    const int height = 1 + commands.byte() % largestSide;
    Drawing drawing(width, height);
    for (int shape = 0; shape < mostShapes && !commands.atEnd(); ++shape)
        drawing.drawNext(commands);
    return 0;
}
