// SPDX-License-Identifier: MIT

// The timer on Qt: a system timer of the event loop, on the GUI thread.

#include "platform/Timer.h"

#include <QObject>
#include <QTimerEvent>

namespace platform {

struct NativeTimer : QObject {
    explicit NativeTimer(const Timer& owner)
        : owner(owner)
    {
    }

    void timerEvent(QTimerEvent* event) override
    {
        if (event->timerId() == id)
            owner.ticked();
    }

    const Timer& owner;
    int id = 0;
};

void destroyNative(NativeTimer* native)
{
    delete native;
}

namespace toolkit {

NativePtr<NativeTimer> createTimer(Timer& timer)
{
    return NativePtr<NativeTimer>(new NativeTimer(timer));
}

bool start(NativeTimer& timer, int milliseconds)
{
    timer.id = timer.startTimer(milliseconds, Qt::PreciseTimer);
    return timer.id != 0;
}

void stop(NativeTimer& timer)
{
    timer.killTimer(timer.id);
    timer.id = 0;
}

} // namespace toolkit

} // namespace platform
