// SPDX-License-Identifier: MIT

// The debug log's name, from the command line or the environment, reaches the file system
// exactly, whatever the code page: names beyond Latin-1, in a process started as Windows
// starts one, with the name in its UTF-16 command line or environment block.

#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr wchar_t opener[] = L"debug_log_opener.exe";
// The program's file name followed by "_debuglog".
constexpr wchar_t variable[] = L"debug_log_opener_debuglog";

struct LogName {
    const char* language;
    const wchar_t* folder; // made first, inside the temporary folder; empty for none
    const wchar_t* file;
};

const LogName logNames[] = {
    { "Slovak", L"", L"env-ľšč.txt" },
    { "Slovak, in a folder beyond ASCII", L"Žltý kôň", L"env ľšč.txt" },
    { "Greek", L"", L"αρχείο καταγραφής.log" },
    { "Chinese", L"", L"调试日志.txt" },
    { "beyond the Basic Multilingual Plane", L"𝔏𝔬𝔤", L"🚌 záznam.txt" },
};

fs::path besideThisProgram(const wchar_t* name)
{
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    return fs::path(path).parent_path() / name;
}

// Runs the opener with the given command line; its exit code.
DWORD runOpener(std::wstring commandLine)
{
    const std::wstring program = besideThisProgram(opener).wstring();
    STARTUPINFOW startup {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process {};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
            &startup, &process)) {
        ADD_FAILURE() << "cannot start the opener, error " << GetLastError();
        return ~DWORD { 0 };
    }
    DWORD exitCode = ~DWORD { 0 };
    if (WaitForSingleObject(process.hProcess, 60'000) == WAIT_OBJECT_0)
        GetExitCodeProcess(process.hProcess, &exitCode);
    else
        ADD_FAILURE() << "the opener did not end";
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return exitCode;
}

std::vector<std::wstring> namesIn(const fs::path& folder)
{
    std::vector<std::wstring> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().wstring());
    return names;
}

std::string contents(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// How the log is named: by the variable, or by the argument with the variable unset.
enum class Route { environment, argument };

void expectLogCreatedUnderItsName(Route route)
{
    for (const LogName& name : logNames) {
        SCOPED_TRACE(name.language);
        const support::TemporaryFolder temporary("debuglog");
        const fs::path folder = temporary.path() / name.folder;
        fs::create_directories(folder);
        const fs::path log = folder / name.file;
        std::wstring commandLine = opener;
        if (route == Route::environment) {
            SetEnvironmentVariableW(variable, log.c_str());
        } else {
            SetEnvironmentVariableW(variable, nullptr);
            commandLine += L" \"--debug-log=" + log.wstring() + L"\"";
        }
        EXPECT_EQ(runOpener(commandLine), 0u) << "no log";
        SetEnvironmentVariableW(variable, nullptr);
        EXPECT_EQ(namesIn(folder), std::vector<std::wstring> { name.file });
        EXPECT_EQ(contents(log), "opened\n");
    }
}

TEST(DebugLogName, FromTheEnvironmentIsTheFilesExactName)
{
    expectLogCreatedUnderItsName(Route::environment);
}

TEST(DebugLogName, FromTheCommandLineIsTheFilesExactName)
{
    expectLogCreatedUnderItsName(Route::argument);
}

} // namespace
