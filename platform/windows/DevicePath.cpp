// SPDX-License-Identifier: MIT

#include "platform/windows/DevicePath.h"

#include <algorithm>
#include <array>
#include <cwctype>

namespace platform {

namespace {

bool startsWithCaseless(const std::wstring& text, std::wstring_view prefix)
{
    return text.size() >= prefix.size()
        && std::equal(prefix.begin(), prefix.end(), text.begin(),
            [](wchar_t a, wchar_t b) { return std::towlower(a) == std::towlower(b); });
}

} // namespace

bool namesADevice(std::wstring path)
{
    std::replace(path.begin(), path.end(), L'/', L'\\');
    // The device namespace: nothing in it is a file but a named pipe.
    if (startsWithCaseless(path, LR"(\\.\)"))
        return !startsWithCaseless(path, LR"(\\.\pipe\)");
    // The paths the API passes on unparsed: a file lies on a drive or a volume, below its name.
    for (const std::wstring_view prefix : std::array<std::wstring_view, 2> { LR"(\\?\)", LR"(\??\)" }) {
        if (!startsWithCaseless(path, prefix))
            continue;
        const std::wstring rest = path.substr(prefix.size());
        if (startsWithCaseless(rest, L"GLOBALROOT"))
            return true;
        if (startsWithCaseless(rest, LR"(UNC\)") || startsWithCaseless(rest, LR"(pipe\)"))
            return false;
        const std::size_t end = rest.find(L'\\');
        return end == std::wstring::npos || end + 1 == rest.size();
    }
    return false;
}

} // namespace platform
