// SPDX-License-Identifier: MIT

// Texts between the platform's UTF-8 and the Win32 API's UTF-16.

#include "platform/win32/Win32Native.h"

namespace platform {

// Converts in two passes: the first call, given no buffer, returns the count of UTF-16 units, the
// second fills a string of that size. The two UTF-8 bytes of "é" give a size of 1.
std::wstring toUtf16(const std::string& utf8)
{
    // The API treats a length of zero as an error, so an empty text never reaches it.
    if (utf8.empty())
        return {};
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring utf16(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), utf16.data(), size);
    return utf16;
}

std::string toUtf8(const std::wstring& utf16)
{
    if (utf16.empty())
        return {};
    const int size = WideCharToMultiByte(
        CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(
        CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), utf8.data(), size, nullptr, nullptr);
    return utf8;
}

std::string windowText(HWND window)
{
    // One more than the length, for the null that GetWindowTextW writes: "abc" takes 4, and the
    // resize to the returned 3 drops it.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return toUtf8(text);
}

} // namespace platform
