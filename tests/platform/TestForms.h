// SPDX-License-Identifier: MIT

#pragma once

#include "platform/Form.h"
#include "platform/StandardControls.h"
#include "platform/Timer.h"

// A form whose handlers fail on purpose, to exercise the error boundary.
class TTestForm : public platform::Form {
public:
    TTestForm();

    // These stay null until layoutLoaded has run, so use them only on a form whose layout is
    // loaded.
    platform::Button* FailButton = nullptr;
    platform::Button* CountButton = nullptr;
    platform::Button* StdFailButton = nullptr;
    platform::Timer* TestTimer = nullptr;

    int clicks = 0;
    int ticks = 0;

    void layoutLoaded() override
    {
        // Each name must be that of a control in the stored layout.
        FailButton = control<platform::Button>("FailButton");
        CountButton = control<platform::Button>("CountButton");
        StdFailButton = control<platform::Button>("StdFailButton");
        TestTimer = control<platform::Timer>("TestTimer");
    }

    void FailButtonClick(platform::Object* Sender);
    void StdFailButtonClick(platform::Object* Sender);
    void CountButtonClick(platform::Object* Sender);
    void TestTimerTimer(platform::Object* Sender);

    // Lists the handlers that a layout can bind; one added to the class must be added here too.
    static const platform::MethodTable methodTable;
};
