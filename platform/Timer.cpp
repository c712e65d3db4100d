// SPDX-License-Identifier: MIT

#include "platform/Timer.h"

#include "platform/Events.h"
#include "platform/Exception.h"

namespace platform {

namespace {

bool systemOutOfTimers = false;

} // namespace

void Timer::setInterval(int milliseconds)
{
    m_interval = milliseconds;
    if (m_running) {
        stopSystemTimer();
        start();
    }
}

void Timer::setActive(bool on)
{
    if (on == m_active)
        return;
    m_active = on;
    if (on) {
        start();
    } else if (m_running) {
        stopSystemTimer();
        m_running = false;
    }
}

void Timer::start()
{
    m_running = !systemOutOfTimers && startSystemTimer();
    if (!m_running)
        throw Exception("No timers available");
}

void Timer::ticked() const
{
    raise(onTimer);
}

void Timer::setSystemOutOfTimersForTesting(bool outOfTimers)
{
    systemOutOfTimers = outOfTimers;
}

} // namespace platform
