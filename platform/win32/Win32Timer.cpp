// SPDX-License-Identifier: MIT

// The timer on the Win32 API: a system timer of the application window, whose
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
    return application().applicationWindow;
}

} // namespace

LRESULT timerTicked(UINT_PTR id)
{
    const auto found = running().find(id);
    if (found != running().end())
        found->second->owner.ticked();
    invalidateChangedImages();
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

namespace toolkit {

NativePtr<NativeTimer> createTimer(Timer& timer)
{
    return NativePtr<NativeTimer>(new NativeTimer { timer });
}

bool start(NativeTimer& timer, int milliseconds)
{
    const UINT_PTR id = nextId();
    if (SetTimer(timerWindow(), id, static_cast<UINT>(milliseconds), nullptr) == 0)
        return false;
    timer.id = id;
    running()[id] = &timer;
    return true;
}

void stop(NativeTimer& timer)
{
    KillTimer(timerWindow(), timer.id);
    running().erase(timer.id);
    timer.id = 0;
}

} // namespace toolkit

} // namespace platform
