// SPDX-License-Identifier: MIT

#include "platform/Timer.h"

#include "platform/Exception.h"

#include <QTimerEvent>

namespace platform {

namespace {

bool systemOutOfTimers = false;

} // namespace

Timer::Timer(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_DontShowOnScreen);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Timer::setInterval(int milliseconds)
{
    m_interval = milliseconds;
    if (m_timerId != 0) {
        stopSystemTimer();
        startSystemTimer();
    }
}

void Timer::setActive(bool on)
{
    if (on == m_active)
        return;
    m_active = on;
    if (on)
        startSystemTimer();
    else
        stopSystemTimer();
}

void Timer::setSystemOutOfTimersForTesting(bool outOfTimers)
{
    systemOutOfTimers = outOfTimers;
}

void Timer::startSystemTimer()
{
    m_timerId = systemOutOfTimers ? 0 : startTimer(m_interval, Qt::PreciseTimer);
    if (m_timerId == 0)
        throw Exception("No timers available");
}

void Timer::stopSystemTimer()
{
    if (m_timerId != 0)
        killTimer(m_timerId);
    m_timerId = 0;
}

void Timer::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_timerId)
        emit timeout();
    else
        QWidget::timerEvent(event);
}

} // namespace platform
