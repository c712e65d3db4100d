// SPDX-License-Identifier: MIT

#include "app/unit1/Unit1.h"

#include "app/unit1/PictureDescription.h"
#include "platform/Colors.h"
#include "platform/TextToInt.h"

using namespace platform;

TForm1* Form1 = nullptr;

namespace unit1 {
std::int32_t X = 0;
std::int32_t Y = 0;
std::int32_t A = 0;
std::int32_t B = 0;
std::int32_t T = 0;
} // namespace unit1

using unit1::A;
using unit1::B;
using unit1::T;
using unit1::X;
using unit1::Y;

const MethodTable TForm1::methodTable { "TForm1",
    {
        published("KolesaTimerTimer", &TForm1::KolesaTimerTimer),
        published("smajlik", &TForm1::smajlik),
        published("okno", &TForm1::okno),
        published("Button1Click", &TForm1::Button1Click),
        published("Button2Click", &TForm1::Button2Click),
    } };

TForm1::TForm1()
    : Form(methodTable)
{
}

void TForm1::layoutLoaded()
{
    Button1 = control<Button>("Button1");
    Button2 = control<Button>("Button2");
    Edit1 = control<Edit>("Edit1");
    Edit2 = control<Edit>("Edit2");
    Image1 = control<Image>("Image1");
    Label1 = control<Label>("Label1");
    Label2 = control<Label>("Label2");
    KolesaTimer = control<Timer>("KolesaTimer");
    Image1->setAccessibleDescription(unit1::nothingDrawnDescription());
}

picture::Rect TForm1::clientRect() const
{
    return { 0, 0, clientWidth(), clientHeight() };
}

// One step of the turning wheels: both discs drawn anew, with one spoke across each, upright
// on the rear wheel and level on the front one at even ticks, the other way at odd ones.
// It leaves the pen black at width 2 and the brush gray for whatever draws next.
void TForm1::KolesaTimerTimer(Object* /*Sender*/)
{
    const std::int32_t M1 = 200;
    const std::int32_t M2 = 510;
    const std::int32_t N = 400;
    const std::int32_t VELKOST = 25;

    picture::Canvas& canvas = Image1->canvas();
    canvas.setBrushColor(clGray);
    canvas.setPenColor(clBlack);
    canvas.setPenWidth(2);
    canvas.ellipse(M1 - VELKOST, N - VELKOST, M1 + VELKOST, N + VELKOST);
    canvas.ellipse(M2 - VELKOST, N - VELKOST, M2 + VELKOST, N + VELKOST);
    if (T % 2 == 0) {
        canvas.moveTo(M1, N - VELKOST);
        canvas.lineTo(M1, N + VELKOST);
        canvas.moveTo(M2 - VELKOST, N);
        canvas.lineTo(M2 + VELKOST, N);
    }
    if (T % 2 != 0) {
        canvas.moveTo(M1 - VELKOST, N);
        canvas.lineTo(M1 + VELKOST, N);
        canvas.moveTo(M2, N - VELKOST);
        canvas.lineTo(M2, N + VELKOST);
    }
    // Counted modulo 2^32, so the spokes keep alternating even after 2^31 ticks.
    T = static_cast<std::int32_t>(static_cast<std::uint32_t>(T) + 1U);
}

// A smiling face whose head fills the 60 x 60 box at (x, y), with a green hat reaching 10
// pixels left of it and 5 above. Head, eyes, nose, pupils and mouth take the pen width the
// face finds; the hat is drawn at width 2, and the face leaves the pen green at width 1.
void TForm1::smajlik(std::int32_t x, std::int32_t y)
{
    picture::Canvas& canvas = Image1->canvas();
    canvas.setBrushColor(clWhite);
    canvas.setPenColor(clWhite);
    canvas.ellipse(x, y, x + 60, y + 60);
    canvas.setPenColor(clBlack);
    canvas.setBrushColor(clAqua);
    canvas.ellipse(x + 10, y + 15, x + 25, y + 30);
    canvas.ellipse(x + 35, y + 15, x + 50, y + 30);
    canvas.setBrushColor(clGray);
    canvas.ellipse(x + 28, y + 32, x + 33, y + 37);
    canvas.setBrushColor(clBlack);
    canvas.ellipse(x + 13, y + 23, x + 20, y + 30);
    canvas.ellipse(x + 38, y + 23, x + 45, y + 30);
    canvas.moveTo(x + 22, y + 45);
    canvas.lineTo(x + 38, y + 45);
    canvas.moveTo(x + 18, y + 40);
    canvas.lineTo(x + 22, y + 45);
    canvas.moveTo(x + 38, y + 45);
    canvas.lineTo(x + 42, y + 40);
    canvas.setBrushColor(clGreen);
    canvas.setPenColor(clGreen);
    canvas.setPenWidth(2);
    canvas.moveTo(x - 10, y + 20);
    canvas.lineTo(x + 60, y);
    const picture::Point crown[] = { { x + 3, y + 16 }, { x + 20, y - 5 }, { x + 45, y + 3 } };
    canvas.polygon(crown);
    canvas.setPenWidth(1);
}

// A 70 x 70 bus window at (a, b), outlined with the pen width it finds.
void TForm1::okno(std::int32_t a, std::int32_t b)
{
    picture::Canvas& canvas = Image1->canvas();
    canvas.setPenColor(clAqua);
    canvas.setBrushColor(clAqua);
    canvas.rectangle(a, b, a + 70, b + 70);
}

// "Autobus": the sky, the bus with its bumper and headlight, and then as many windows (six at
// most) and faces as the two boxes say. The wheel timer is switched on before the texts are
// read, so a text that is not a number leaves the bus body and the turning wheels.
void TForm1::Button1Click(Object* /*Sender*/)
{
    picture::Canvas& canvas = Image1->canvas();
    canvas.setBrushColor(clAqua);
    canvas.fillRect(clientRect());
    canvas.setBrushColor(clRed);
    canvas.setPenColor(clRed);
    canvas.rectangle(60, 200, 600, 400);
    canvas.rectangle(600, 300, 670, 400);
    canvas.setBrushColor(clGray);
    canvas.setPenColor(clGray);
    canvas.rectangle(45, 345, 60, 395);
    canvas.setBrushColor(clYellow);
    canvas.setPenColor(clYellow);
    canvas.rectangle(670, 345, 685, 395);
    Image1->setAccessibleDescription(unit1::busDescription(0, 0));

    T = 0;
    KolesaTimer->setActive(true);

    X = 85;
    Y = 225;
    A = 80;
    B = 220;
    const std::int32_t OKNOMEDZERA = 15;
    const std::int32_t SIRKAOKNA = 70;

    std::int32_t POCETOKIEN = textToInt(Edit1->text());
    std::int32_t POCETTVARICIEK = textToInt(Edit2->text());
    if (POCETOKIEN > 6)
        POCETOKIEN = 6;
    Image1->setAccessibleDescription(unit1::busDescription(POCETOKIEN, POCETTVARICIEK));
    for (std::int32_t I = 1; I <= POCETOKIEN; ++I) {
        okno(A, B);
        if (POCETTVARICIEK > 0) {
            smajlik(X, Y);
            POCETTVARICIEK = POCETTVARICIEK - 1;
        }
        X = X + OKNOMEDZERA + SIRKAOKNA;
        A = A + OKNOMEDZERA + SIRKAOKNA;
    }
}

// "Zmaž": the picture painted white as far as the window's client area reaches.
void TForm1::Button2Click(Object* /*Sender*/)
{
    picture::Canvas& canvas = Image1->canvas();
    canvas.setBrushColor(clWhite);
    canvas.fillRect(clientRect());
    Image1->setAccessibleDescription(unit1::whitePictureDescription(KolesaTimer->isActive()));
}
