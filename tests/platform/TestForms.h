// SPDX-License-Identifier: MIT

#pragma once

#include "platform/Form.h"
#include "platform/Timer.h"

#include <QPushButton>

// A form whose handlers fail on purpose, to exercise the error boundary.
class TTestForm : public platform::Form {
    Q_OBJECT

public:
    QPushButton* FailButton = nullptr;
    QPushButton* CountButton = nullptr;
    QPushButton* StdFailButton = nullptr;
    platform::Timer* TestTimer = nullptr;

    int clicks = 0;
    int ticks = 0;

    void layoutLoaded() override
    {
        FailButton = control<QPushButton>("FailButton");
        CountButton = control<QPushButton>("CountButton");
        StdFailButton = control<QPushButton>("StdFailButton");
        TestTimer = control<platform::Timer>("TestTimer");
    }

    Q_INVOKABLE void FailButtonClick(QObject* Sender);
    Q_INVOKABLE void StdFailButtonClick(QObject* Sender);
    Q_INVOKABLE void CountButtonClick(QObject* Sender);
    Q_INVOKABLE void TestTimerTimer(QObject* Sender);
};

// Forms whose stored layouts are faulty, each in one way, and one without a layout.
class TMissingForm : public platform::Form {
    Q_OBJECT
};
class TUnknownHandlerForm : public platform::Form {
    Q_OBJECT
};
class TMisspeltPropertyForm : public platform::Form {
    Q_OBJECT
};
class TUnknownClassForm : public platform::Form {
    Q_OBJECT
};
class TUnknownTabStopForm : public platform::Form {
    Q_OBJECT
};
