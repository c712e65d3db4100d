// SPDX-License-Identifier: MIT

// picture_reference_scripts FOLDER: writes the drawing scripts of the conformance suite into
// FOLDER. Each script draws many shapes, each in a cell of its own, and writes one picture;
// tools/make-references turns them into the reference PNGs. The random corpus is seeded, so the
// scripts come out the same on every run.

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int penColor = 0x0000FF;
constexpr int brushColor = 0x00FFFF;

class ScriptWriter {
public:
    ScriptWriter(const fs::path& folder, const std::string& name, int width, int height)
        : m_name(name)
        , m_out(folder / (name + ".txt"))
    {
        m_out << "size " << width << " " << height << "\n";
    }
    ~ScriptWriter() { m_out << "out " << m_name << ".ppm\n"; }
    ScriptWriter(const ScriptWriter&) = delete;
    ScriptWriter& operator=(const ScriptWriter&) = delete;

    // Writes the picture so far as NAME.ppm; the script's last picture takes the script's name.
    void picture(const std::string& name) { line("out " + name + ".ppm"); }
    void size(int width, int height) { line("size " + std::to_string(width) + " " + std::to_string(height)); }
    void pen(int color, int width) { line("pen " + hex(color) + " " + std::to_string(width)); }
    void brush(int color) { line("brush " + hex(color)); }
    void box(const char* command, std::int64_t l, std::int64_t t, std::int64_t r, std::int64_t b)
    {
        line(std::string(command) + " " + std::to_string(l) + " " + std::to_string(t) + " "
            + std::to_string(r) + " " + std::to_string(b));
    }
    void line(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2)
    {
        line("moveto " + std::to_string(x1) + " " + std::to_string(y1));
        line("lineto " + std::to_string(x2) + " " + std::to_string(y2));
    }
    void polygon(const std::vector<std::int64_t>& xy)
    {
        std::string text = "polygon";
        for (const std::int64_t v : xy)
            text += " " + std::to_string(v);
        line(text);
    }
    void line(const std::string& text) { m_out << text << "\n"; }

private:
    static std::string hex(int color)
    {
        char text[16];
        std::snprintf(text, sizeof text, "0x%06X", color);
        return text;
    }
    std::string m_name;
    std::ofstream m_out;
};

// Seeded draws that do not depend on the standard library's distributions.
class Random {
public:
    explicit Random(std::uint32_t seed)
        : m_engine(seed)
    {
    }
    std::int64_t between(std::int64_t low, std::int64_t high)
    {
        return low + static_cast<std::int64_t>(m_engine() % static_cast<std::uint64_t>(high - low + 1));
    }
    int color()
    {
        static constexpr int palette[] = { 0x0000FF, 0x00FFFF, 0xFFFF00, 0x808080, 0x008000, 0xFFFFFF,
            0xFF00FF, 0x000080, 0x80FF80, 0x404040 };
        return palette[between(0, std::size(palette) - 1)];
    }

private:
    std::mt19937 m_engine;
};

// Every ellipse box w x h for w in [w0, w1], h in 0..40, one per 44-pixel cell, origins of both
// parities.
void ellipseSweep(const fs::path& folder, int pen, int w0, int w1)
{
    constexpr int cell = 44;
    ScriptWriter s(folder,
        "ellipse-pen" + std::to_string(pen) + "-w" + std::to_string(w0) + "-" + std::to_string(w1),
        (w1 - w0 + 1) * cell, 41 * cell);
    s.pen(penColor, pen);
    s.brush(brushColor);
    for (int w = w0; w <= w1; ++w)
        for (int h = 0; h <= 40; ++h) {
            const int x = (w - w0) * cell + 2 + h % 2;
            const int y = h * cell + 2 + w % 2;
            s.box("ellipse", x, y, x + w, y + h);
        }
}

// Larger ellipses: widths 41..70 with a few heights and the other way round, and some big boxes.
// None of them is tall and thin enough to lose its tips: see thinEllipseAlone.
void largeEllipses(const fs::path& folder, int pen)
{
    ScriptWriter s(folder, "ellipse-pen" + std::to_string(pen) + "-large", 1200, 1000);
    s.pen(penColor, pen);
    s.brush(brushColor);
    int x = 2;
    int y = 2;
    const auto place = [&](int w, int h) {
        if (x + w + 2 > 1200) {
            x = 2;
            y += 80;
        }
        s.box("ellipse", x, y, x + w, y + h);
        x += w + 4;
    };
    for (const int h : { 3, 4, 41, 50, 60, 71 })
        for (int w = 41; w <= 70; w += 3)
            place(w, h);
    for (const int w : { 41, 50, 60, 71 })
        for (int h = 41; h <= 70; h += 3)
            place(w, h);
    x = 2;
    y += 80;
    for (const auto& [w, h] :
        { std::pair { 100, 100 }, { 150, 90 }, { 90, 150 }, { 201, 120 }, { 120, 201 }, { 300, 300 } })
        place(w, h);
    s.box("ellipse", 10, 560, 410, 960);
    s.box("ellipse", 420, 600, 1190, 990);
}

// A tall thin ellipse whose outline walk leaves the top and bottom rows of its box empty, alone
// in its script: the reference renderer sometimes paints stray brush spans into such rows,
// depending on what it drew before in the same run.
void thinEllipseAlone(const fs::path& folder, int pen, int w, int h)
{
    ScriptWriter s(folder,
        "ellipse-pen" + std::to_string(pen) + "-alone-" + std::to_string(w) + "x" + std::to_string(h), w + 8,
        h + 8);
    s.pen(penColor, pen);
    s.brush(brushColor);
    s.box("ellipse", 4, 4, 4 + w, 4 + h);
}

// Ellipses far larger than the picture, each on a bitmap of its own, in one script per pen:
// boxes of tens of thousands of pixels on a 320 x 240 picture, then a seeded sweep of boxes
// wider or taller than 16384 pixels, flat, tall and both, whose outline crosses the picture in
// each quarter in turn, near its ends or in between. Sides stay within the 46341 pixels up to
// which the reference's own arithmetic holds (see QuadrantRows.h).
void hugeEllipses(const fs::path& folder, int pen)
{
    Random random(static_cast<std::uint32_t>(16384 + pen));
    const std::string name = "ellipse-pen" + std::to_string(pen) + "-huge";
    ScriptWriter s(folder, name, 320, 240);
    s.pen(penColor, pen);
    s.brush(0x808080);
    int pictures = 0;
    const auto nextPicture = [&](int width, int height) {
        s.picture(name + "-" + std::to_string(++pictures));
        s.size(width, height);
    };
    s.box("ellipse", -24272, 24, 5298, 45);
    for (const auto& [l, t, r, b] : { std::array { -434, -18529, 499, 1560 }, { -30000, 100, 30000, 121 },
             { -20000, 0, 20000, 200 }, { 100, -20000, 140, 20000 } }) {
        nextPicture(320, 240);
        s.box("ellipse", l, t, r, b);
    }
    constexpr int width = 160;
    constexpr int height = 120;
    constexpr std::int64_t largest = 46341;
    constexpr double degree = 3.14159265358979 / 180;
    for (int i = 0; i < 40; ++i) {
        const int sx = i % 2 == 0 ? 1 : -1;
        const int sy = (i / 2) % 2 == 0 ? 1 : -1;
        std::int64_t w = random.between(16385, largest);
        std::int64_t h = random.between(3, i < 16 ? 2000 : largest);
        if ((i / 4) % 2 == 1)
            std::swap(w, h);
        // The outline's point at this angle from the middle row lands near the picture's centre.
        const double angle = static_cast<double>(random.between(0, 90)) * degree;
        const double x = static_cast<double>(w) / 2 * (1 + sx * std::cos(angle));
        const double y = static_cast<double>(h) / 2 * (1 + sy * std::sin(angle));
        const std::int64_t left = width / 2 + random.between(-30, 30) - std::llround(x);
        const std::int64_t top = height / 2 + random.between(-30, 30) - std::llround(y);
        nextPicture(width, height);
        s.box("ellipse", left, top, left + w, top + h);
    }
    // The largest box the reference draws by the rule, at its middle row's ends, top and bottom.
    constexpr std::int64_t half = largest / 2;
    for (const auto& [left, top] :
        { std::pair { std::int64_t { 20 }, 60 - half }, { 140 - largest, 60 - half },
            { 80 - half, std::int64_t { 20 } }, { 80 - half, 100 - largest } }) {
        nextPicture(width, height);
        s.box("ellipse", left, top, left + largest, top + largest);
    }
}

// Lines from a cell's centre by every dx, dy in -20..20 (dx in [dx0, dx1]).
void lineSweep(const fs::path& folder, int pen, int dx0, int dx1)
{
    constexpr int cell = 44;
    ScriptWriter s(folder,
        "line-pen" + std::to_string(pen) + "-dx" + std::to_string(dx0) + "_" + std::to_string(dx1),
        (dx1 - dx0 + 1) * cell, 41 * cell);
    s.pen(penColor, pen);
    for (int dx = dx0; dx <= dx1; ++dx)
        for (int dy = -20; dy <= 20; ++dy) {
            const int x = (dx - dx0) * cell + 22 + (dy & 1);
            const int y = (dy + 20) * cell + 22 + (dx & 1);
            s.line(x, y, x + dx, y + dy);
        }
}

// Long lines across the picture in random directions and colours, and the slopes 4/5, 4/-5.
void longLines(const fs::path& folder, int pen, Random& random)
{
    ScriptWriter s(folder, "line-pen" + std::to_string(pen) + "-long", 728, 508);
    for (int i = 0; i < 300; ++i) {
        s.pen(random.color(), pen);
        s.line(random.between(-40, 767), random.between(-40, 547), random.between(-40, 767),
            random.between(-40, 547));
    }
    s.pen(0xFFFFFF, pen);
    for (std::int64_t k = 1; k <= 8; ++k) {
        s.line(20 * k, 20, 20 * k + 4 * k, 20 + 5 * k);
        s.line(300 + 20 * k, 80, 300 + 20 * k + 4 * k, 80 - 5 * k);
        s.line(20 * k, 400, 20 * k + 5 * k, 400 + 4 * k);
        s.line(300 + 20 * k, 400, 300 + 20 * k + 5 * k, 400 - 4 * k);
    }
    // Consecutive lines from the pen position.
    s.pen(0xFF00FF, pen);
    s.line("moveto 600 300");
    for (const auto& [x, y] :
        { std::pair { 650, 320 }, { 640, 380 }, { 600, 300 }, { 700, 250 }, { 700, 250 } })
        s.line("lineto " + std::to_string(x) + " " + std::to_string(y));
}

// Rectangles whose right and bottom lie -4..8 from the left and top: inverted, empty and not.
void rectangleSweep(const fs::path& folder, int pen)
{
    constexpr int cell = 16;
    ScriptWriter s(folder, "rect-pen" + std::to_string(pen), 26 * cell, 13 * cell);
    s.pen(penColor, pen);
    s.brush(brushColor);
    for (int parity = 0; parity < 2; ++parity)
        for (int dx = -4; dx <= 8; ++dx)
            for (int dy = -4; dy <= 8; ++dy) {
                const int x = (parity * 13 + dx + 4) * cell + 5 + parity;
                const int y = (dy + 4) * cell + 5 + parity;
                s.box("rect", x, y, x + dx, y + dy);
            }
}

// FillRect with both corners anywhere in -3..9 of the cell: inverted, empty and not.
void fillSweep(const fs::path& folder, Random& random)
{
    constexpr int cell = 16;
    ScriptWriter s(folder, "fill", 20 * cell, 20 * cell);
    for (int i = 0; i < 400; ++i) {
        const int x = (i % 20) * cell + 4;
        const int y = (i / 20) * cell + 4;
        s.brush(random.color());
        s.box("fill", x + random.between(-3, 9), y + random.between(-3, 9), x + random.between(-3, 9),
            y + random.between(-3, 9));
    }
}

// The hat crown at several offsets, and random polygons of 3..8 points (self-intersecting ones
// among them), and stars of up to 32 points.
void polygons(const fs::path& folder, int pen, Random& random)
{
    ScriptWriter s(folder, "polygon-pen" + std::to_string(pen), 800, 700);
    s.pen(0x008000, pen);
    s.brush(0x00FFFF);
    for (int i = 0; i < 12; ++i) {
        const int x = 15 + 60 * i + i % 2;
        const int y = 10 + (i / 2) % 2;
        s.polygon({ x + 3, y + 16, x + 20, y - 5, x + 45, y + 3 });
        s.polygon({ x + 3, y + 46 + 16, x + 20, y + 46 - 5, x + 45, y + 46 + 3 });
    }
    for (int i = 0; i < 90; ++i) {
        const int x = (i % 10) * 80 + 10;
        const int y = (i / 10) * 60 + 100;
        s.pen(random.color(), pen);
        s.brush(random.color());
        std::vector<std::int64_t> xy;
        const int n = static_cast<int>(random.between(3, 8));
        for (int k = 0; k < n; ++k) {
            xy.push_back(x + random.between(0, 60));
            xy.push_back(y + random.between(0, 50));
        }
        s.polygon(xy);
    }
    // Regular stars {n/k}: self-intersecting with winding numbers above 1.
    const int stars[][2] = { { 5, 2 }, { 7, 3 }, { 9, 4 }, { 16, 7 }, { 32, 15 } };
    for (int i = 0; i < 5; ++i) {
        std::vector<std::int64_t> xy;
        const auto [n, k] = stars[i];
        for (int p = 0; p < n; ++p) {
            const double angle = 2 * 3.14159265358979 * (p * k % n) / n;
            xy.push_back(80 + 150 * i + static_cast<int>(std::lround(60 * std::sin(angle))));
            xy.push_back(630 - static_cast<int>(std::lround(60 * std::cos(angle))));
        }
        s.pen(0x0000FF, pen);
        s.brush(0xFFFFFF);
        s.polygon(xy);
    }
}

// Shapes sticking out of every border and corner, and boxes far larger than the picture.
void clipping(const fs::path& folder, int pen)
{
    constexpr int w = 400;
    constexpr int h = 300;
    ScriptWriter s(folder, "clip-pen" + std::to_string(pen), w, h);
    s.pen(penColor, pen);
    s.brush(brushColor);
    for (int i = 0; i < 6; ++i) {
        const int d = 1 + 6 * i; // how far the shape sticks out
        const int along = 20 + 60 * i;
        s.box("ellipse", along, -d, along + 40, 40 - d); // top
        s.box("rect", -d, along / 2 + 10, 30 - d, along / 2 + 30); // left
        s.box("ellipse", w - 40 + d, along / 2, w + d, along / 2 + 25); // right
        s.box("rect", along + 5, h - 20 + d, along + 45, h + d); // bottom
        s.line(along, h - 40, along + 30, h + d); // down through the bottom
        s.line(w - 60, 100 + 10 * i, w + d + 30, 120 + 10 * i); // out through the right
        s.line(-d - 20, 150 + 8 * i, 50, 140 + 8 * i); // in from the left
        s.line(300 - 8 * i, -d - 30, 280 - 8 * i, 40); // in from the top
    }
    s.polygon({ -30, -30, 60, -10, -10, 50 });
    s.polygon({ w + 30, -30, w - 60, 20, w - 5, 60 });
    s.polygon({ -20, h + 20, 40, h - 30, 70, h + 40 });
    s.polygon({ w + 5, h - 30, w - 50, h - 10, w + 40, h + 40 });
    s.box("ellipse", 150, 120, 250, 180);
    s.brush(0x808080);
    s.box("ellipse", -1000, 200, 1400, 2200);
    s.box("rect", -5000, -5000, 180, 90);
    s.line(-100000, 160, 100000, 170);
    s.line(200, -100000, 210, 100000);
    s.polygon({ -100000, 280, 100000, 260, 0, 100000 });
}

// Boxes and lines reaching ten million pixels beyond the picture, FillRect inverted or not.
// (Near the ends of the 32-bit range the reference's own arithmetic overflows; the unit tests
// cover those coordinates for safety.)
void hugeCoordinates(const fs::path& folder)
{
    constexpr std::int64_t big = 10'000'000;
    ScriptWriter s(folder, "huge", 300, 200);
    s.brush(0xFFFF00);
    s.box("fill", 0, 0, 986, 559);
    s.brush(0x808080);
    s.box("fill", 250, 150, -big, -big);
    s.brush(0x00FF00);
    s.box("fill", big, 10, -big, 20);
    s.box("fill", 10, -big, 20, big);
    s.pen(0x0000FF, 1);
    s.line(-big, 50, big, 60);
    s.line(40, big, 50, -big);
    s.line(-big, -big, big, big);
    s.pen(0x0000FF, 2);
    s.line(-big, 80, big, 90);
    s.line(80, big, 90, -big);
    s.line(big, -big, -big, big);
    s.brush(0xFFFFFF);
    s.box("rect", -big, 160, big, 170);
    s.polygon({ -big, 180, big, 185, 0, big });
    s.pen(0x000000, 1);
    s.box("rect", 210, -big, 220, big);
    s.polygon({ 230, -big, 240, big, 250, -big });
    s.box("ellipse", 260, -1000, 290, 1000);
    s.box("ellipse", -8000, 120, 8000, 150);
}

// Inverted boxes for Rectangle and Ellipse, polygons of one and two points and with repeated or
// collinear points, a zero-length wide line.
void oddCases(const fs::path& folder)
{
    ScriptWriter s(folder, "odd", 200, 100);
    s.brush(brushColor);
    for (const int pen : { 1, 2 }) {
        const int y = pen == 1 ? 0 : 50;
        s.pen(penColor, pen);
        s.box("ellipse", 30, y + 5, 10, y + 25);
        s.box("ellipse", 60, y + 25, 40, y + 5);
        s.box("rect", 90, y + 25, 70, y + 5);
        s.polygon({ 100, y + 10 });
        s.polygon({ 110, y + 10, 130, y + 20 });
        s.polygon({ 140, y + 10, 140, y + 10, 160, y + 30, 140, y + 10 });
        s.polygon({ 170, y + 10, 190, y + 10, 180, y + 10 });
        s.line(5, y + 40, 5, y + 40);
    }
}

// A seeded mix of every shape, both pens, overlapping.
void randomCorpus(const fs::path& folder, int index, Random& random)
{
    ScriptWriter s(folder, "random-" + std::to_string(index), 728, 508);
    for (int i = 0; i < 250; ++i) {
        s.pen(random.color(), static_cast<int>(random.between(1, 2)));
        s.brush(random.color());
        const std::int64_t x = random.between(-30, 740);
        const std::int64_t y = random.between(-30, 520);
        switch (random.between(0, 5)) {
        case 0:
            s.box("fill", x, y, x + random.between(-40, 40), y + random.between(-40, 40));
            break;
        case 1:
            s.box("rect", x, y, x + random.between(-60, 60), y + random.between(-60, 60));
            break;
        case 2: {
            // Circles and near-circles (ellipses with cut tips have a known reference fault).
            const std::int64_t w = random.between(0, 70);
            s.box("ellipse", x, y, x + w, y + w + random.between(-w / 4, w / 4));
            break;
        }
        case 3:
            s.line(x, y, x + random.between(-100, 100), y + random.between(-100, 100));
            break;
        case 4:
            s.line("lineto " + std::to_string(x) + " " + std::to_string(y));
            break;
        default: {
            std::vector<std::int64_t> xy;
            const int n = static_cast<int>(random.between(3, 10));
            for (int k = 0; k < n; ++k) {
                xy.push_back(x + random.between(-50, 50));
                xy.push_back(y + random.between(-50, 50));
            }
            s.polygon(xy);
        }
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: picture_reference_scripts FOLDER\n");
        return 2;
    }
    const fs::path folder = argv[1];
    fs::create_directories(folder);
    Random random(20250101);
    for (const int pen : { 1, 2 }) {
        for (const auto& [w0, w1] : { std::pair { 0, 10 }, { 11, 20 }, { 21, 30 }, { 31, 40 } })
            ellipseSweep(folder, pen, w0, w1);
        largeEllipses(folder, pen);
        for (const auto& [w, h] :
            { std::pair { 3, 41 }, { 3, 200 }, { 4, 60 }, { 5, 200 }, { 7, 100 }, { 10, 80 } })
            thinEllipseAlone(folder, pen, w, h);
        lineSweep(folder, pen, -20, 0);
        lineSweep(folder, pen, 1, 20);
        longLines(folder, pen, random);
        rectangleSweep(folder, pen);
        polygons(folder, pen, random);
        clipping(folder, pen);
        hugeEllipses(folder, pen);
    }
    fillSweep(folder, random);
    oddCases(folder);
    hugeCoordinates(folder);
    for (int i = 1; i <= 4; ++i)
        randomCorpus(folder, i, random);
    return 0;
}
