// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

namespace platform {

// A timer that a stored layout can hold: a widget that is never shown, with an interval and
// an on/off switch. Its tick is the timeout() signal, delivered by the event loop, including
// the loops of modal boxes.
class Timer : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int interval READ interval WRITE setInterval)
    Q_PROPERTY(bool active READ isActive WRITE setActive)

public:
    explicit Timer(QWidget* parent = nullptr);

    int interval() const { return m_interval; }
    void setInterval(int milliseconds);

    bool isActive() const { return m_active; }
    // Switching on a running timer changes nothing: it keeps its phase. When the system has
    // no timer left, the timer counts as on, never ticks, and raises "No timers available".
    void setActive(bool on);

    // Test seam: while set, the system refuses every new timer.
    static void setSystemOutOfTimersForTesting(bool outOfTimers);

signals:
    void timeout();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    void startSystemTimer();
    void stopSystemTimer();

    int m_interval = 1000;
    bool m_active = false;
    int m_timerId = 0;
};

} // namespace platform
