// SPDX-License-Identifier: MIT

#pragma once

#include "picture/Geometry.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/StandardControls.h"
#include "platform/Timer.h"

#include <cstdint>

// The program's one window: the bus picture and the controls that paint it. Its controls
// and the bindings of its handlers come from its stored layout, Unit1.ui.
class TForm1 : public platform::Form {
public:
    TForm1();

    platform::Button* Button1 = nullptr;
    platform::Button* Button2 = nullptr;
    platform::Edit* Edit1 = nullptr;
    platform::Edit* Edit2 = nullptr;
    platform::Image* Image1 = nullptr;
    platform::Label* Label1 = nullptr;
    platform::Label* Label2 = nullptr;
    platform::Timer* KolesaTimer = nullptr;

    void KolesaTimerTimer(platform::Object* Sender);
    void smajlik(std::int32_t x, std::int32_t y);
    void okno(std::int32_t a, std::int32_t b);
    void Button1Click(platform::Object* Sender);
    void Button2Click(platform::Object* Sender);

    void layoutLoaded() override;

    // The window's client area, (0, 0, client width, client height), laid on the picture.
    picture::Rect clientRect() const;

    // The class's table of methods by name, through which the stored layout binds its events.
    static const platform::MethodTable methodTable;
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
