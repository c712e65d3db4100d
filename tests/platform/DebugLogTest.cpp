#include "platform/DebugLog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

using platform::DebugLog;

namespace {

namespace fs = std::filesystem;

class DebugLogTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path() / ("debuglog-" + std::to_string(::getpid()));
        fs::create_directories(m_folder);
        ::unsetenv("autobus_debuglog");
    }
    void TearDown() override
    {
        ::unsetenv("autobus_debuglog");
        fs::remove_all(m_folder);
    }

    static std::string contents(const fs::path& file)
    {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path m_folder;
};

TEST_F(DebugLogTest, NamedByTheLastArgumentThenByTheVariable)
{
    EXPECT_EQ(DebugLog::namedFile({ "autobus" }, "autobus"), std::nullopt);

    ::setenv("autobus_debuglog", "/tmp/from-variable.log", 1);
    EXPECT_EQ(DebugLog::namedFile({ "autobus" }, "autobus"), "/tmp/from-variable.log");
    EXPECT_EQ(DebugLog::namedFile({ "autobus", "--debug-log=first", "x", "--debug-log=second" }, "autobus"),
        "second");
    // Only the program's own name selects the variable.
    EXPECT_EQ(DebugLog::namedFile({ "other" }, "other"), std::nullopt);
    // The argument must begin with the prefix.
    EXPECT_EQ(DebugLog::namedFile({ "autobus", "x--debug-log=no" }, "autobus"), "/tmp/from-variable.log");
}

TEST_F(DebugLogTest, AppendsToTheFileOrCreatesIt)
{
    const fs::path file = m_folder / "log.txt";
    {
        DebugLog log;
        log.open(file.string());
        ASSERT_TRUE(log.isOpen());
        log.writeLine("first");
    }
    {
        DebugLog log;
        log.open(file.string());
        log.writeLine("second");
    }
    EXPECT_EQ(contents(file), "first\nsecond\n");
}

TEST_F(DebugLogTest, AFileThatCannotBeUsedMeansNoLog)
{
    // A FIFO without a reader would block an ordinary open for ever.
    const fs::path fifo = m_folder / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path readOnly = m_folder / "read-only.log";
    std::ofstream(readOnly) << "kept\n";
    fs::permissions(readOnly, fs::perms::owner_read);
    const bool root = ::geteuid() == 0; // root may write a read-only file

    for (const fs::path& file : { m_folder / "missing" / "log.txt", fifo, m_folder, readOnly }) {
        if (file == readOnly && root)
            continue;
        SCOPED_TRACE(file.string());
        DebugLog log;
        log.open(file.string());
        EXPECT_FALSE(log.isOpen());
        log.writeLine("lost");
    }
    EXPECT_FALSE(fs::exists(m_folder / "missing"));
    EXPECT_EQ(contents(readOnly), "kept\n");
}

} // namespace
