// SPDX-License-Identifier: MIT

#pragma once

#include "app/picture/Geometry.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Timer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdint>

// The program's one window: the bus picture and the controls that paint it. Its controls
// and the bindings of its handlers come from its stored layout, Unit1.ui.
class TForm1 : public platform::Form {
    Q_OBJECT

public:
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    platform::Image* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    platform::Timer* KolesaTimer = nullptr;

    Q_INVOKABLE void KolesaTimerTimer(QObject* Sender);
    Q_INVOKABLE void smajlik(int x, int y);
    Q_INVOKABLE void okno(int a, int b);
    Q_INVOKABLE void Button1Click(QObject* Sender);
    Q_INVOKABLE void Button2Click(QObject* Sender);

    void layoutLoaded() override;

    // The window's client area, (0, 0, client width, client height), laid on the picture.
    picture::Rect clientRect() const;
};

extern TForm1* Form1;

// The layout cursor and the wheel tick counter, shared by the handlers.
namespace unit1 {
extern std::int32_t X; // x of the next face
extern std::int32_t Y; // y of every face
extern std::int32_t A; // x of the next window
extern std::int32_t B; // y of every window
extern std::int32_t T; // wheel ticks since the last bus was drawn
} // namespace unit1
