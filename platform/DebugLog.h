// SPDX-License-Identifier: MIT

#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace platform {

// The platform's debug log: a file named by the last "--debug-log=FILE" argument, else by
// the environment variable "<program>_debuglog". Without a usable file it is silent.
class DebugLog {
public:
    DebugLog() = default;
    ~DebugLog();
    DebugLog(const DebugLog&) = delete;
    DebugLog& operator=(const DebugLog&) = delete;

    static std::optional<std::string> namedFile(
        const std::vector<std::string>& arguments, const std::string& programName);

    // Appends to a regular file, or creates it where its folder exists; a character device
    // (a terminal, /dev/stderr, /dev/null) or a pipe with a reader is written to as well.
    // Anything else, or a pipe without a reader, leaves the log silent.
    void open(const std::string& path);
    void close();
    bool isOpen() const { return m_fd >= 0; }

    // Appends one record, a line or several, in one write, so that programs sharing the file
    // never interleave inside a record; a line break ends it. It goes straight to the file, so
    // nothing is lost when the program ends at once. A record the file cannot take at all (a
    // full disk, a full pipe) is lost; a pipe whose reader has gone closes the log. A record
    // the file takes only in part is cut short: the next record that the file takes begins
    // with the rest of its line, cutMark, so that it starts a line of its own. Threads take
    // turns: a record of one never comes between the parts of another's.
    void write(std::string_view record);

    static constexpr std::string_view cutMark = " [record cut short]\n";

    // Outside text as one line of a record: each control character (C0, DEL, C1) and each byte
    // that is not UTF-8 as an escape, \n, \r, \t or \xHH for each of its bytes, and a backslash
    // as \\, so that nothing in it can begin a record of its own or reach a terminal raw.
    static std::string escaped(std::string_view message);

    // Whether another thread gave the same message less than a second ago: Qt's Wayland event
    // thread and its GUI thread both report a broken connection at once, before it ends the
    // program. Remembers the message otherwise.
    bool repeatsAnotherThread(std::string_view message,
        std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now());

private:
    // The operating system's part: the whole text in one write, as far as the file takes it;
    // how much it took.
    std::size_t writeWhole(std::string_view text);

    std::mutex m_writing;
    std::mutex m_remembering;
    std::string m_lastMessage;
    std::thread::id m_lastThread;
    std::chrono::steady_clock::time_point m_lastTime;
    int m_fd = -1;
    bool m_cut = false; // the last record written in part, and not marked yet
    bool m_readerStalled = false; // a pipe's reader made no room in time, and has not since
};

} // namespace platform
