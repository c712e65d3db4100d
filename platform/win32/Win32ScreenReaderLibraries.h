// SPDX-License-Identifier: MIT

#pragma once

#include <windows.h>

#include <oleacc.h>

namespace platform {

// What the picture's object for a screen reader needs of oleacc and the COM runtime. The
// program does not link them: they are loaded at the first screen reader's request, so that a
// start-up without one maps none of them.
struct ScreenReaderLibraries {
    decltype(&CreateStdAccessibleObject) createStdAccessibleObject = nullptr;
    decltype(&LresultFromObject) lresultFromObject = nullptr;
    decltype(&SysAllocStringLen) sysAllocStringLen = nullptr;
    decltype(&CoInitializeEx) coInitializeEx = nullptr;
    decltype(&CoUninitialize) coUninitialize = nullptr;
};

// The libraries, loaded at the first call and kept until the process ends (a screen reader may
// hold our objects beyond the application); null when one of them or of their functions is
// missing, and then the system's own objects answer.
const ScreenReaderLibraries* screenReaderLibraries();

} // namespace platform
