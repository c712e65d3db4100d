// SPDX-License-Identifier: MIT

// The environment on Windows, read as UTF-16 and given as UTF-8: a variable not set, an empty
// one, names and values beyond ASCII and longer than a path.

#include "platform/ProgramName.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

using platform::programEnvironment;

namespace {

// A variable of this process for the length of one test.
class Variable {
public:
    Variable(const wchar_t* name, const wchar_t* value)
        : m_name(name)
    {
        SetEnvironmentVariableW(name, value);
    }
    ~Variable() { SetEnvironmentVariableW(m_name, nullptr); }
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

private:
    const wchar_t* m_name;
};

TEST(ProgramEnvironment, AVariableNotSetHasNoValueAndAnEmptyOneIsEmpty)
{
    EXPECT_EQ(programEnvironment("autobus_test_not_set"), std::nullopt);
    const Variable empty(L"autobus_test_empty", L"");
    // The error an earlier call left does not make the empty variable a missing one.
    SetLastError(ERROR_ENVVAR_NOT_FOUND);
    EXPECT_EQ(programEnvironment("autobus_test_empty"), "");
}

TEST(ProgramEnvironment, NamesAndValuesBeyondAsciiAreUtf8)
{
    const Variable variable(L"záznam_ľšč_日誌", L"C:\\Žltý kôň\\αρχείο 调试 🚌.txt");
    EXPECT_EQ(programEnvironment("záznam_ľšč_日誌"), "C:\\Žltý kôň\\αρχείο 调试 🚌.txt");
}

TEST(ProgramEnvironment, AValueLongerThanAPathIsWhole)
{
    std::wstring value;
    std::string utf8;
    for (int i = 0; i < 2000; ++i) {
        value += L"ľ🚌";
        utf8 += "ľ🚌";
    }
    const Variable variable(L"autobus_test_long", value.c_str());
    EXPECT_EQ(programEnvironment("autobus_test_long"), utf8);
}

} // namespace
