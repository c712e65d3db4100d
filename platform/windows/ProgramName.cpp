// SPDX-License-Identifier: MIT

// The program's name, arguments and environment on Windows, from the API's UTF-16.

#include "platform/ProgramName.h"

#include <windows.h>

#include <string>

// msvcrt's own parse of the UTF-16 command line, by the rules that give main() its arguments;
// shell32's CommandLineToArgvW would map shell32 and two more DLLs, a megabyte, at start-up. The
// arrays stay the runtime's. It sets the new handler's mode too: to 0, as start-up left it.
struct CrtStartupInfo {
    int newMode = 0;
};
extern "C" int __wgetmainargs( // NOLINT(bugprone-reserved-identifier): msvcrt's own name
    int* count, wchar_t*** arguments, wchar_t*** environment, int expandWildcards, CrtStartupInfo* startup);

namespace platform {

namespace {

std::string utf8Of(const wchar_t* text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    return utf8;
}

std::wstring utf16Of(const std::string& text)
{
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, nullptr, 0);
    std::wstring utf16(static_cast<std::size_t>(size > 0 ? size - 1 : 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, utf16.data(), size);
    return utf16;
}

} // namespace

std::string programName(char** /*argv*/)
{
    std::wstring path(MAX_PATH, L'\0');
    DWORD length = 0;
    while (
        (length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) == path.size())
        path.resize(path.size() * 2);
    path.resize(length);
    // Not through std::filesystem, which brings the C++ locales along: half the program's size.
    std::wstring name = path.substr(path.find_last_of(L"\\/") + 1);
    if (const std::size_t dot = name.rfind(L'.'); dot != std::wstring::npos && dot > 0)
        name.resize(dot);
    return utf8Of(name.c_str());
}

// Read as UTF-16, whatever the code page: the arguments main() gets are in the code page.
std::vector<std::string> programArguments(int /*argc*/, char** /*argv*/)
{
    int count = 0;
    wchar_t** arguments = nullptr;
    wchar_t** environment = nullptr;
    CrtStartupInfo startup;
    std::vector<std::string> result;
    if (__wgetmainargs(&count, &arguments, &environment, 0, &startup) != 0 || !arguments)
        return result;
    for (int i = 0; i < count; ++i)
        result.push_back(utf8Of(arguments[i]));
    return result;
}

// Read as UTF-16 too: getenv's value is in the code page, which few names survive.
std::optional<std::string> programEnvironment(const std::string& name)
{
    const std::wstring wideName = utf16Of(name);
    std::wstring value(MAX_PATH, L'\0');
    for (;;) {
        // An empty value gives 0 as well, and leaves the last error as it was.
        SetLastError(ERROR_SUCCESS);
        const DWORD length
            = GetEnvironmentVariableW(wideName.c_str(), value.data(), static_cast<DWORD>(value.size()));
        if (length == 0 && GetLastError() == ERROR_ENVVAR_NOT_FOUND)
            return std::nullopt;
        if (length < value.size())
            return utf8Of(value.c_str());
        // Too small: the length it needs, with the terminating null.
        value.resize(length);
    }
}

} // namespace platform
