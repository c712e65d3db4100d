// SPDX-License-Identifier: MIT

#include "platform/DebugLog.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <poll.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

using platform::DebugLog;

namespace {

namespace fs = std::filesystem;

class DebugLogTest : public testing::Test {
protected:
    void SetUp() override { ::unsetenv("autobus_debuglog"); }
    void TearDown() override { ::unsetenv("autobus_debuglog"); }

    static std::string contents(const fs::path& file)
    {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    support::TemporaryFolder m_temporary { "debuglog" };
    const fs::path& m_folder = m_temporary.path();
};

// The read end of a pipe, and what was written to it so far.
class PipeReader {
public:
    PipeReader() { EXPECT_EQ(::pipe2(m_ends, O_CLOEXEC | O_NONBLOCK), 0); }
    ~PipeReader()
    {
        closeReadEnd();
        ::close(m_ends[1]);
    }
    PipeReader(const PipeReader&) = delete;
    PipeReader& operator=(const PipeReader&) = delete;

    // How a program names its own standard error: /dev/stderr is a link to this.
    std::string writeEndPath() const { return "/proc/self/fd/" + std::to_string(m_ends[1]); }
    void closeReadEnd()
    {
        if (m_ends[0] >= 0)
            ::close(m_ends[0]);
        m_ends[0] = -1;
    }
    std::string read() const { return readAll(m_ends[0]); }

    static std::string readAll(int fd)
    {
        std::string text;
        char buffer[4096];
        ssize_t got = 0;
        while ((got = ::read(fd, buffer, sizeof buffer)) > 0)
            text.append(buffer, static_cast<std::size_t>(got));
        return text;
    }

private:
    int m_ends[2] = { -1, -1 };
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
        log.write("first");
    }
    {
        DebugLog log;
        log.open(file.string());
        log.write("second");
    }
    EXPECT_EQ(contents(file), "first\nsecond\n");
}

TEST_F(DebugLogTest, TakesEverythingThatOpensForAppendingWithoutBlocking)
{
    {
        SCOPED_TRACE("standard error on a pipe");
        PipeReader reader;
        DebugLog log;
        log.open(reader.writeEndPath());
        ASSERT_TRUE(log.isOpen());
        log.write("first\n  second");
        EXPECT_EQ(reader.read(), "first\n  second\n");
    }
    {
        SCOPED_TRACE("a FIFO with a reader");
        const fs::path fifo = m_folder / "fifo";
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        DebugLog log;
        log.open(fifo.string());
        ASSERT_TRUE(log.isOpen());
        log.write("line");
        EXPECT_EQ(PipeReader::readAll(reader), "line\n");
        ::close(reader);
    }
    {
        SCOPED_TRACE("a terminal");
        const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        ASSERT_GE(terminal, 0);
        ASSERT_EQ(::grantpt(terminal), 0);
        ASSERT_EQ(::unlockpt(terminal), 0);
        DebugLog log;
        log.open(::ptsname(terminal));
        ASSERT_TRUE(log.isOpen());
        log.write("line");
        char shown[16] = {};
        EXPECT_GT(::read(terminal, shown, sizeof shown - 1), 0);
        EXPECT_EQ(std::string(shown), "line\r\n"); // the terminal's own line end
        ::close(terminal);
    }
    DebugLog null;
    null.open("/dev/null");
    EXPECT_TRUE(null.isOpen());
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
        log.write("lost");
    }
    EXPECT_FALSE(fs::exists(m_folder / "missing"));
    EXPECT_EQ(contents(readOnly), "kept\n");
}

enum class Fault { DiskFull, FileDeleted, FolderRemoved, ReaderGone, ReaderNotReading };

std::string faultName(const testing::TestParamInfo<Fault>& info)
{
    const char* names[] = { "DiskFull", "FileDeleted", "FolderRemoved", "ReaderGone", "ReaderNotReading" };
    return names[static_cast<int>(info.param)];
}

void PrintTo(Fault fault, std::ostream* out)
{
    *out << faultName(testing::TestParamInfo<Fault>(fault, 0));
}

class DebugLogFault : public DebugLogTest, public testing::WithParamInterface<Fault> {
protected:
    // Opens the log on what the fault needs, then lets the fault happen.
    void openAndBreak(DebugLog& log, PipeReader& reader)
    {
        const fs::path folder = m_folder / "logs";
        const fs::path file = folder / "log.txt";
        fs::create_directories(folder);
        switch (GetParam()) {
        case Fault::DiskFull:
            log.open("/dev/full");
            break;
        case Fault::FileDeleted:
        case Fault::FolderRemoved:
            log.open(file.string());
            break;
        case Fault::ReaderGone:
        case Fault::ReaderNotReading:
            log.open(reader.writeEndPath());
            break;
        }
        ASSERT_TRUE(log.isOpen());
        if (GetParam() == Fault::FileDeleted)
            fs::remove(file);
        if (GetParam() == Fault::FolderRemoved)
            fs::remove_all(folder);
        if (GetParam() == Fault::ReaderGone)
            reader.closeReadEnd();
    }
};

// Each record goes on being written, more than a pipe holds, and the program goes on.
TEST_P(DebugLogFault, LosesRecordsNeverTheProgram)
{
    EXPECT_EXIT(
        {
            PipeReader reader;
            DebugLog log;
            openAndBreak(log, reader);
            const std::string record(1000, 'x');
            for (int i = 0; i < 200; ++i)
                log.write(record);
            sigset_t pending;
            sigpending(&pending);
            struct sigaction action { };
            sigaction(SIGPIPE, nullptr, &action);
            // Nothing of the broken pipe is left behind, and SIGPIPE is handled as before.
            std::exit(sigismember(&pending, SIGPIPE) == 0 && action.sa_handler == SIG_DFL ? 0 : 3);
        },
        testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Faults, DebugLogFault,
    testing::Values(Fault::DiskFull, Fault::FileDeleted, Fault::FolderRemoved, Fault::ReaderGone,
        Fault::ReaderNotReading),
    faultName);

// Two programs logging to one file at the same time: every record stays whole.
TEST_F(DebugLogTest, RecordsOfTwoWritersNeverInterleave)
{
    const fs::path file = m_folder / "shared.log";
    constexpr int records = 300;
    constexpr int linesPerRecord = 20;
    auto writer = [&](char name) {
        DebugLog log;
        log.open(file.string());
        for (int r = 0; r < records; ++r) {
            std::string record;
            for (int line = 0; line < linesPerRecord; ++line)
                record += std::string(1, name) + std::to_string(r) + " line " + std::to_string(line) + "\n";
            log.write(record);
        }
    };
    std::thread first(writer, 'a');
    std::thread second(writer, 'b');
    first.join();
    second.join();

    std::istringstream lines(contents(file));
    std::map<char, int> recordsSeen;
    std::string line;
    int lineInRecord = 0;
    std::string current;
    while (std::getline(lines, line)) {
        const std::string owner = line.substr(0, line.find(' '));
        if (lineInRecord == 0)
            current = owner;
        ASSERT_EQ(owner, current) << "a record was cut by another";
        ASSERT_EQ(line.substr(line.find(' ') + 1), "line " + std::to_string(lineInRecord));
        if (++lineInRecord == linesPerRecord) {
            ++recordsSeen[owner[0]];
            lineInRecord = 0;
        }
    }
    EXPECT_EQ(recordsSeen['a'], records);
    EXPECT_EQ(recordsSeen['b'], records);
}

// A disk with room for so many more bytes of the file, as long as it lives: writes beyond
// it are taken in part, then not at all.
class DiskRoom {
public:
    DiskRoom(const fs::path& file, std::size_t room)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        m_previousAction = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        limit.rlim_cur = static_cast<rlim_t>(fs::file_size(file) + room);
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~DiskRoom()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousAction);
    }
    DiskRoom(const DiskRoom&) = delete;
    DiskRoom& operator=(const DiskRoom&) = delete;

private:
    rlimit m_previous {};
    void (*m_previousAction)(int) = nullptr;
};

// A disk that fills up takes part of a record: the next record the disk has room for starts
// with the cut line's mark, so that it starts a line of its own and the cut one is marked.
TEST_F(DebugLogTest, ARecordTheDiskTakesInPartIsMarkedAsCut)
{
    const std::string first = "TApplication.HandleException \"xx\" is an invalid integer\n  frame one\n";
    const std::string second = "TApplication.HandleException \"yy\" is an invalid integer\n";
    const std::string third = "third\n";
    const std::string mark(DebugLog::cutMark);
    constexpr std::size_t unlimited = std::string::npos;
    struct Case {
        const char* name;
        std::size_t roomForFirst;
        std::size_t roomForSecond;
        std::string logged;
    };
    const Case cases[] = {
        { "NoRoom", 0, unlimited, second + third },
        { "InALine", 10, unlimited, first.substr(0, 10) + mark + second + third },
        { "AllButTheLineEnd", first.size() - 1, unlimited,
            first.substr(0, first.size() - 1) + mark + second + third },
        { "AllOfIt", first.size(), unlimited, first + second + third },
        { "NoRoomForTheNextEither", 10, 0, first.substr(0, 10) + mark + third },
        { "InTheMark", 10, 5, first.substr(0, 10) + mark.substr(0, 5) + mark + third },
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const fs::path file = m_folder / test.name;
        std::ofstream(file) << "earlier\n";
        DebugLog log;
        log.open(file.string());
        for (const auto& [record, room] :
            { std::pair(first, test.roomForFirst), std::pair(second, test.roomForSecond) }) {
            if (room == unlimited) {
                log.write(record);
                continue;
            }
            DiskRoom full(file, room);
            log.write(record);
        }
        log.write(third);
        EXPECT_EQ(contents(file), "earlier\n" + test.logged);
    }
}

// Records longer than a pipe holds: a reader that reads gets them whole, whoever writes to
// the pipe; one that stops gets a record cut, and marked as cut, after a moment's wait.
TEST_F(DebugLogTest, ARecordLongerThanAPipeHoldsArrivesWholeOrMarkedAsCut)
{
    std::string record;
    while (record.size() < 200000)
        record += "  frame " + std::to_string(record.size()) + "\n";
    {
        SCOPED_TRACE("a FIFO whose reader reads");
        const fs::path fifo = m_folder / "fifo";
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        std::string received;
        std::thread reading([&] {
            while (received.size() < 3 * record.size()) {
                pollfd readable { reader, POLLIN, 0 };
                if (::poll(&readable, 1, 5000) != 1)
                    return;
                received += PipeReader::readAll(reader);
            }
        });
        DebugLog log;
        log.open(fifo.string());
        for (int i = 0; i < 3; ++i)
            log.write(record);
        reading.join();
        ::close(reader);
        EXPECT_TRUE(received == record + record + record) << received.size() << " bytes";
    }
    {
        SCOPED_TRACE("a pipe whose reader has stopped");
        PipeReader reader;
        DebugLog log;
        log.open(reader.writeEndPath());
        const auto start = std::chrono::steady_clock::now();
        log.write(record);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500));
        const std::string cut = reader.read();
        EXPECT_GT(cut.size(), 0U);
        EXPECT_LT(cut.size(), record.size());
        EXPECT_TRUE(record.starts_with(cut));
        log.write("next");
        EXPECT_EQ(reader.read(), std::string(DebugLog::cutMark) + "next\n");
    }
}

// A file size limit (RLIMIT_FSIZE) is a disk that fills up: the write past it loses the
// record, and SIGXFSZ, which it raises, never ends the program.
TEST_F(DebugLogTest, AFileSizeLimitLosesRecordsNeverTheProgram)
{
    const fs::path file = m_folder / "limited.log";
    constexpr rlim_t limit = 4096;
    const std::string record = std::string(3000, 'x') + "\n";
    auto writePastTheLimit = [&] {
        rlimit room { limit, RLIM_INFINITY };
        ::setrlimit(RLIMIT_FSIZE, &room);
        DebugLog log;
        log.open(file.string());
        for (int i = 0; i < 4; ++i)
            log.write(record);
        room.rlim_cur = RLIM_INFINITY;
        ::setrlimit(RLIMIT_FSIZE, &room);
        log.write("after");
        sigset_t pending;
        sigpending(&pending);
        struct sigaction action { };
        sigaction(SIGXFSZ, nullptr, &action);
        // Nothing of the limit is left behind, and SIGXFSZ is handled as before.
        std::exit(sigismember(&pending, SIGXFSZ) == 0 && action.sa_handler == SIG_DFL ? 0 : 3);
    };
    EXPECT_EXIT(writePastTheLimit(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(contents(file),
        record + record.substr(0, limit - record.size()) + std::string(DebugLog::cutMark) + "after\n");
}

// Outside text in a record: what could begin a record of its own, or reach a terminal raw, is
// escaped, and the escapes cannot be confused with the text.
TEST_F(DebugLogTest, EscapesControlCharactersInAMessage)
{
    const std::pair<std::string, std::string> cases[] = {
        { "7\nTApplication.HandleException forged record", "7\\nTApplication.HandleException forged record" },
        { "7\r\nforged", "7\\r\\nforged" },
        { "\x1b[31mred\x1b[0m", "\\x1b[31mred\\x1b[0m" },
        { "a\\nb", "a\\\\nb" },
        { "a\tb\x7f\x01", "a\\tb\\x7f\\x01" },
        { std::string("nul\0end", 7), "nul\\x00end" },
        { "\xc2\x9b"
          "31m and \xc2\x85",
            "\\xc2\\x9b31m and \\xc2\\x85" }, // C1: CSI, NEL
        { "žltý kôň \xc2\xa0 Ωμέγα 🚌", "žltý kôň \xc2\xa0 Ωμέγα 🚌" }, // U+00A0 is past C1
        { "cut \xe2\x82", "cut \\xe2\\x82" }, // not UTF-8: bytes as they are, escaped
        { "lone \x9b continuation", "lone \\x9b continuation" },
        { "", "" },
    };
    for (const auto& [message, logged] : cases) {
        SCOPED_TRACE(testing::PrintToString(message));
        EXPECT_EQ(DebugLog::escaped(message), logged);
    }
}

// One log, two threads writing records longer than a pipe holds at the same time: each record
// arrives whole, never with a part of the other's inside it.
TEST_F(DebugLogTest, RecordsOfTwoThreadsNeverInterleave)
{
    const fs::path fifo = m_folder / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    constexpr int records = 20;
    constexpr int linesPerRecord = 8000;
    std::string received;
    std::atomic<bool> writing = true;
    std::thread reading([&] {
        for (;;) {
            pollfd readable { reader, POLLIN, 0 };
            const bool ready = ::poll(&readable, 1, 200) == 1;
            received += PipeReader::readAll(reader);
            if (!ready && !writing)
                return;
        }
    });
    DebugLog log;
    log.open(fifo.string());
    auto writer = [&](char name) {
        for (int r = 0; r < records; ++r) {
            std::string record;
            for (int line = 0; line < linesPerRecord; ++line)
                record += std::string(1, name) + " line " + std::to_string(line) + "\n";
            log.write(record);
        }
    };
    std::thread first(writer, 'a');
    std::thread second(writer, 'b');
    first.join();
    second.join();
    writing = false;
    reading.join();
    ::close(reader);

    std::istringstream lines(received);
    std::map<char, int> recordsSeen;
    std::string line;
    int lineInRecord = 0;
    char current = 0;
    while (std::getline(lines, line)) {
        if (lineInRecord == 0)
            current = line.front();
        ASSERT_EQ(line, std::string(1, current) + " line " + std::to_string(lineInRecord))
            << "a record was cut by another";
        if (++lineInRecord == linesPerRecord) {
            ++recordsSeen[current];
            lineInRecord = 0;
        }
    }
    EXPECT_EQ(recordsSeen['a'], records);
    EXPECT_EQ(recordsSeen['b'], records);
}

// A message that two threads give at once is given once; one thread's repeats are its own.
TEST_F(DebugLogTest, AMessageRepeatedByAnotherThreadAtOnceIsARepeat)
{
    using std::chrono::milliseconds;
    const auto start = std::chrono::steady_clock::now();
    const std::string broke = "The Wayland connection broke. Did the Wayland compositor die?";
    DebugLog log;
    auto fromAnotherThread = [&](const std::string& message, std::chrono::steady_clock::time_point at) {
        bool repeat = false;
        std::thread([&] { repeat = log.repeatsAnotherThread(message, at); }).join();
        return repeat;
    };
    EXPECT_FALSE(log.repeatsAnotherThread(broke, start));
    EXPECT_TRUE(fromAnotherThread(broke, start + milliseconds(5)));
    EXPECT_FALSE(log.repeatsAnotherThread(broke, start + milliseconds(10))) << "one thread's own repeat";
    EXPECT_FALSE(log.repeatsAnotherThread(broke, start + milliseconds(20)));
    EXPECT_FALSE(fromAnotherThread("another message", start + milliseconds(30)));
    EXPECT_FALSE(log.repeatsAnotherThread(broke, start + milliseconds(40)));
    EXPECT_FALSE(fromAnotherThread(broke, start + milliseconds(2000))) << "long after";
}

} // namespace
