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

Timer::Timer(const ControlDescription& description)
    : Object(description.name)
    , m_interval(description.interval)
    , m_native(new NativeTimer(*this))
{
}

Timer::~Timer() = default;

bool Timer::startSystemTimer()
{
    m_native->id = m_native->startTimer(m_interval, Qt::PreciseTimer);
    return m_native->id != 0;
}

void Timer::stopSystemTimer()
{
    m_native->killTimer(m_native->id);
    m_native->id = 0;
}

} // namespace platform
