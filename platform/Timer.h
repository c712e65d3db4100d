// SPDX-License-Identifier: MIT

#pragma once

#include "platform/FormDescription.h"
#include "platform/NativePtr.h"
#include "platform/Object.h"
#include "platform/Toolkit.h"

#include <memory>

namespace platform {

// A timer with an interval and an on/off switch. Its ticks (OnTimer) come from the event
// loop, including the loops of modal boxes, for as long as it is on.
class Timer : public Object {
public:
    explicit Timer(const ControlDescription& description);
    ~Timer() override;

    int interval() const { return m_interval; }
    void setInterval(int milliseconds);

    bool isActive() const { return m_active; }
    // Switching on a running timer changes nothing: it keeps its phase. When the system has
    // no timer left, the timer counts as on, never ticks, and raises "No timers available".
    void setActive(bool on);

    // The toolkit's word that the interval has passed: runs the OnTimer handler.
    void ticked() const;

    // Test seam: while set, the system refuses every new timer.
    static void setSystemOutOfTimersForTesting(bool outOfTimers);

private:
    void start();
    void stop();

    int m_interval = 1000;
    bool m_active = false;
    bool m_running = false; // a system timer ticks for it
    NativePtr<NativeTimer> m_native;
};

} // namespace platform
