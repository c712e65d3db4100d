// SPDX-License-Identifier: MIT

// The timer on the Win32 API: a system timer of the application's message window, whose
// WM_TIMER every message loop dispatches, a modal box's too.

#include "platform/Timer.h"
#include "platform/win32/Win32Native.h"

#include <map>

namespace platform {

namespace {

std::map<UINT_PTR, NativeTimer*>& running()
{
    static std::map<UINT_PTR, NativeTimer*> byId;
    return byId;
}

UINT_PTR nextId()
{
    static UINT_PTR last = 0;
    return ++last;
}

HWND timerWindow()
{
    return Application::instance().native().messageWindow;
}

} // namespace

LRESULT timerTicked(UINT_PTR id)
{
    const auto found = running().find(id);
    if (found != running().end())
        found->second->owner.ticked();
    return 0;
}

void destroyNative(NativeTimer* native)
{
    if (native->id != 0) {
        KillTimer(timerWindow(), native->id);
        running().erase(native->id);
    }
    delete native;
}

Timer::Timer(const ControlDescription& description)
    : Object(description.name)
    , m_interval(description.interval)
    , m_native(new NativeTimer { *this })
{
}

Timer::~Timer() = default;

bool Timer::startSystemTimer()
{
    const UINT_PTR id = nextId();
    if (SetTimer(timerWindow(), id, static_cast<UINT>(m_interval), nullptr) == 0)
        return false;
    m_native->id = id;
    running()[id] = m_native.get();
    return true;
}

void Timer::stopSystemTimer()
{
    KillTimer(timerWindow(), m_native->id);
    running().erase(m_native->id);
    m_native->id = 0;
}

} // namespace platform
