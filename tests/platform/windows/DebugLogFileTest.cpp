// SPDX-License-Identifier: MIT

// The debug log's file on Windows: names in UTF-8 reach the API as UTF-16, and a disk or a
// volume is never taken for a file.

#include "platform/DebugLog.h"
#include "platform/windows/DevicePath.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using platform::DebugLog;

namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string utf8Of(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return { text.begin(), text.end() };
}

TEST(DebugLogFile, AppendsToAFileOfAnyNameOrCreatesIt)
{
    const support::TemporaryFolder folder("debuglog");
    const fs::path file = folder.path() / u8"z\u00E1znam \u010Dasu.log";
    for (const char* record : { "first", "second" }) {
        DebugLog log;
        log.open(utf8Of(file));
        ASSERT_TRUE(log.isOpen());
        log.write(record);
    }
    EXPECT_EQ(contents(file), "first\nsecond\n");
}

TEST(DebugLogFile, AFolderThatIsMissingOrIsNoFileMeansNoLog)
{
    const support::TemporaryFolder folder("debuglog");
    for (const fs::path& path : { folder.path() / "missing" / "log.txt", folder.path() }) {
        DebugLog log;
        log.open(utf8Of(path));
        EXPECT_FALSE(log.isOpen()) << utf8Of(path);
    }
}

// Written to as devices, they would be overwritten from their first byte: the name alone
// turns them away, before anything is opened.
TEST(DebugLogFile, DisksAndVolumesAreKnownByTheirNames)
{
    for (const wchar_t* device :
        { LR"(\\.\PhysicalDrive0)", LR"(\\.\C:)", LR"(\\.\nul)", LR"(\\?\C:)", LR"(\\?\c:\)",
            LR"(\\?\Volume{00000000-0000-0000-0000-000000000000})", LR"(\\?\GLOBALROOT\Device\Harddisk0\DR0)",
            LR"(\??\PhysicalDrive0)", LR"(//./PhysicalDrive0)", LR"(//?/D:)" })
        EXPECT_TRUE(platform::namesADevice(device)) << device;
    for (const wchar_t* file : { L"log.txt", LR"(C:\log.txt)", LR"(\\.\pipe\autobus)",
             LR"(\\?\C:\temp\log.txt)", LR"(\\?\UNC\server\share\log.txt)", LR"(\\server\share\log.txt)",
             LR"(\??\Volume{00000000-0000-0000-0000-000000000000}\log.txt)", L"NUL" })
        EXPECT_FALSE(platform::namesADevice(file)) << file;
}

TEST(DebugLogFile, ADeviceMeansNoLogWhileNulIsTaken)
{
    DebugLog device;
    device.open(R"(\\.\PhysicalDrive0)");
    EXPECT_FALSE(device.isOpen());
    DebugLog nul;
    nul.open("NUL");
    EXPECT_TRUE(nul.isOpen());
}

} // namespace
