// SPDX-License-Identifier: MIT

// The timer in a page: the browser's setInterval, which ticks on while the error dialog is open.

#include "platform/Timer.h"
#include "platform/web/WebNative.h"

#include <emscripten.h>

namespace platform {

struct NativeTimer {
    const Timer& owner;
    int id = 0;
};

void destroyNative(NativeTimer* native)
{
    if (native->id != 0)
        autobus_page_stopTimer(native->id);
    delete native;
}

namespace toolkit {

NativePtr<NativeTimer> createTimer(Timer& timer)
{
    return NativePtr<NativeTimer>(new NativeTimer { timer });
}

bool start(NativeTimer& timer, int milliseconds)
{
    timer.id = autobus_page_startTimer(&timer, milliseconds);
    return timer.id != 0;
}

void stop(NativeTimer& timer)
{
    autobus_page_stopTimer(timer.id);
    timer.id = 0;
}

} // namespace toolkit

} // namespace platform

extern "C" EMSCRIPTEN_KEEPALIVE void autobus_timerTicked(platform::NativeTimer* timer)
{
    platform::answerPage([timer] { timer->owner.ticked(); });
}
