// SPDX-License-Identifier: MIT

// The program's name and arguments on Windows, from the API's UTF-16.

#include "platform/ProgramName.h"

#include <windows.h>

#include <shellapi.h>

#include <filesystem>
#include <memory>

namespace platform {

namespace {

std::string utf8Of(const wchar_t* text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
    return utf8;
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
    return utf8Of(std::filesystem::path(path).stem().c_str());
}

// Read as UTF-16, whatever the code page: the arguments main() gets are in the code page.
std::vector<std::string> programArguments(int /*argc*/, char** /*argv*/)
{
    int count = 0;
    std::unique_ptr<LPWSTR, decltype(&LocalFree)> arguments(
        CommandLineToArgvW(GetCommandLineW(), &count), &LocalFree);
    std::vector<std::string> result;
    for (int i = 0; arguments && i < count; ++i)
        result.push_back(utf8Of(arguments.get()[i]));
    return result;
}

} // namespace platform
