// SPDX-License-Identifier: MIT

#include "platform/win32/Win32ScreenReaderLibraries.h"

#include <string>

namespace platform {

namespace {

// By its whole path in the system's folder: a bare name is looked for in the program's folder
// first, where a library of that name would be loaded in its place.
HMODULE systemLibrary(const wchar_t* name)
{
    wchar_t folder[MAX_PATH] {};
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return nullptr;
    return LoadLibraryW((std::wstring(folder, length) + L'\\' + name).c_str());
}

template<typename Function> bool find(HMODULE library, const char* name, Function& function)
{
    // Through the generic function pointer type, which the compiler lets become any other.
    using Generic = void (*)();
    function = library ? reinterpret_cast<Function>(reinterpret_cast<Generic>(GetProcAddress(library, name)))
                       : nullptr;
    return function != nullptr;
}

bool load(ScreenReaderLibraries& libraries)
{
    const HMODULE oleacc = systemLibrary(L"oleacc.dll");
    const HMODULE oleaut32 = systemLibrary(L"oleaut32.dll");
    const HMODULE ole32 = systemLibrary(L"ole32.dll");
    return find(oleacc, "CreateStdAccessibleObject", libraries.createStdAccessibleObject)
        && find(oleacc, "LresultFromObject", libraries.lresultFromObject)
        && find(oleaut32, "SysAllocStringLen", libraries.sysAllocStringLen)
        && find(ole32, "CoInitializeEx", libraries.coInitializeEx)
        && find(ole32, "CoUninitialize", libraries.coUninitialize);
}

} // namespace

const ScreenReaderLibraries* screenReaderLibraries()
{
    static ScreenReaderLibraries libraries;
    static const bool loaded = load(libraries);
    return loaded ? &libraries : nullptr;
}

} // namespace platform
