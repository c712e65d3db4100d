/*
 * Paints a bus with three windows, two faces and two wheels at fixed pixel coordinates, on a
 * canvas the caller supplies. drawBusScene fills the whole bitmap with the sky colour, then calls
 * the helpers from back to front, so later shapes cover earlier ones. The helpers share the
 * canvas's pen and brush: they set the colours they need on entry, and face puts the pen width
 * back to 1 for the window that follows.
 */
#include "BusScene.h"

#include <array>

namespace icon {

namespace {

// Red sits in the low byte and blue in the high one, so 0x0000FF is red and 0xFFFF00 aqua.
constexpr picture::Color black = 0x000000;
constexpr picture::Color white = 0xFFFFFF;
constexpr picture::Color red = 0x0000FF;
constexpr picture::Color yellow = 0x00FFFF;
constexpr picture::Color aqua = 0xFFFF00;
constexpr picture::Color gray = 0x808080;
constexpr picture::Color green = 0x008000;

void setPaint(picture::Canvas& canvas, picture::Color pen, picture::Color brush)
{
    canvas.setPenColor(pen);
    canvas.setBrushColor(brush);
}

void line(picture::Canvas& canvas, int x1, int y1, int x2, int y2)
{
    canvas.moveTo(x1, y1);
    canvas.lineTo(x2, y2);
}

void body(picture::Canvas& canvas)
{
    setPaint(canvas, red, red);
    canvas.rectangle(60, 200, 600, 400);
    canvas.rectangle(600, 300, 670, 400);
    setPaint(canvas, gray, gray);
    canvas.rectangle(45, 345, 60, 395);
    setPaint(canvas, yellow, yellow);
    canvas.rectangle(670, 345, 685, 395);
}

void window(picture::Canvas& canvas, int a, int b)
{
    setPaint(canvas, aqua, aqua);
    canvas.rectangle(a, b, a + 70, b + 70);
}

void face(picture::Canvas& canvas, int x, int y)
{
    setPaint(canvas, white, white);
    canvas.ellipse(x, y, x + 60, y + 60);
    setPaint(canvas, black, aqua);
    canvas.ellipse(x + 10, y + 15, x + 25, y + 30);
    canvas.ellipse(x + 35, y + 15, x + 50, y + 30);
    // Changing the brush alone keeps the black outline for the nose and pupils.
    canvas.setBrushColor(gray);
    canvas.ellipse(x + 28, y + 32, x + 33, y + 37);
    canvas.setBrushColor(black);
    canvas.ellipse(x + 13, y + 23, x + 20, y + 30);
    canvas.ellipse(x + 38, y + 23, x + 45, y + 30);
    line(canvas, x + 22, y + 45, x + 38, y + 45);
    line(canvas, x + 18, y + 40, x + 22, y + 45);
    line(canvas, x + 38, y + 45, x + 42, y + 40);
    setPaint(canvas, green, green);
    canvas.setPenWidth(2);
    // The brim starts 10 left of the head, so for the first face it begins at 75, outside the
    // window's edge at 80.
    line(canvas, x - 10, y + 20, x + 60, y);
    const std::array<picture::Point, 3> crown { { { x + 3, y + 16 }, { x + 20, y - 5 }, { x + 45, y + 3 } } };
    canvas.polygon(crown);
    canvas.setPenWidth(1);
}

// The first tick: both wheels, an upright spoke in the rear one and a level one in the front.
void wheels(picture::Canvas& canvas)
{
    setPaint(canvas, black, gray);
    canvas.setPenWidth(2);
    canvas.ellipse(175, 375, 225, 425);
    canvas.ellipse(485, 375, 535, 425);
    // Both spokes run through a wheel's centre, (200, 400) and (510, 400), level with the bottom
    // of the body.
    line(canvas, 200, 375, 200, 425);
    line(canvas, 485, 400, 535, 400);
}

} // namespace

void drawBusScene(picture::Canvas& canvas, picture::Color sky)
{
    canvas.setBrushColor(sky);
    canvas.fillRect(canvas.bitmap().bounds());
    body(canvas);
    constexpr int windows = 3;
    constexpr int faces = 2;
    for (int i = 0; i < windows; ++i) {
        // Windows are 70 wide and 85 apart: left edges at 80, 165 and 250, with gaps of 15.
        window(canvas, 80 + 85 * i, 220);
        if (i < faces)
            face(canvas, 85 + 85 * i, 225);
    }
    wheels(canvas);
}

} // namespace icon
