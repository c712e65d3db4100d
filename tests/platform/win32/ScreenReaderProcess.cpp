// SPDX-License-Identifier: MIT

// A screen reader in a process of its own, asking over MSAA as Narrator and NVDA do: for each
// child window of the window captioned Form1, a line of its object's name, role and
// description (tab-separated, UTF-8); then it closes that window, as its close box does. Exits
// with 1 when there is no such window. Run by screen-reader-libraries-on-request.sh.

#include <windows.h>

#include <oleacc.h>

#include <cstdio>
#include <string>

namespace {

std::string utf8(BSTR text)
{
    const int length = static_cast<int>(SysStringLen(text));
    std::string converted(static_cast<std::size_t>(length) * 3, '\0');
    converted.resize(static_cast<std::size_t>(WideCharToMultiByte(
        CP_UTF8, 0, text, length, converted.data(), static_cast<int>(converted.size()), nullptr, nullptr)));
    SysFreeString(text);
    return converted;
}

std::string describe(HWND window)
{
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(
            window, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&object))))
        return "no object";
    VARIANT self {};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    BSTR description = nullptr;
    VARIANT role {};
    object->get_accName(self, &name);
    object->get_accDescription(self, &description);
    object->get_accRole(self, &role);
    object->Release();
    const long roleNumber = role.vt == VT_I4 ? role.lVal : 0;
    return utf8(name) + '\t' + std::to_string(roleNumber) + '\t' + utf8(description);
}

} // namespace

int main()
{
    // Unmarshalling the program's objects needs COM on this side too.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    HWND form = FindWindowW(nullptr, L"Form1");
    if (!form) {
        std::fputs("no window Form1\n", stderr);
        return 1;
    }
    for (HWND child = GetWindow(form, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        std::printf("%s\n", describe(child).c_str());
    std::fflush(stdout);
    PostMessageW(form, WM_CLOSE, 0, 0);
    CoUninitialize();
    return 0;
}
