// SPDX-License-Identifier: MIT

#include "platform/Timer.h"

#include "platform/ControlClasses.h"
#include "platform/Exception.h"

namespace platform {

namespace {

// Keeps the caller's switch, m_active, apart from m_running, which says whether a native timer is
// ticking; start() and stop() keep the latter up to date.
bool systemOutOfTimers = false;

} // namespace

Timer::Timer(const ControlDescription& description)
    : Object(description.name)
    , m_interval(description.interval)
    , m_native(toolkit::createTimer(*this))
{
}

Timer::~Timer() = default;

void Timer::setInterval(int milliseconds)
{
    m_interval = milliseconds;
    // A running timer restarts, counting the new interval from now; otherwise the value waits for
    // the next start().
    if (m_running) {
        stop();
        start();
    }
}

void Timer::setActive(bool on)
{
    if (on == m_active)
        return;
    // Set before start(), which may throw: a refused timer stays on, and switching it off then
    // skips stop().
    m_active = on;
    if (on) {
        start();
    } else if (m_running) {
        stop();
    }
}

void Timer::start()
{
    m_running = !systemOutOfTimers && toolkit::start(*m_native, m_interval);
    if (!m_running)
        throw Exception("No timers available");
}

void Timer::stop()
{
    toolkit::stop(*m_native);
    m_running = false;
}

void Timer::ticked() const
{
    raise(onTimer.property);
}

void Timer::setSystemOutOfTimersForTesting(bool outOfTimers)
{
    systemOutOfTimers = outOfTimers;
}

} // namespace platform
