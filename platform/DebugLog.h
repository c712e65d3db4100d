// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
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
    // with the rest of its line, cutMark, so that it starts a line of its own.
    void write(std::string_view record);

    static constexpr std::string_view cutMark = " [record cut short]\n";

private:
    // The operating system's part: the whole text in one write, as far as the file takes it;
    // how much it took.
    std::size_t writeWhole(std::string_view text);

    int m_fd = -1;
    bool m_cut = false; // the last record written in part, and not marked yet
    bool m_readerStalled = false; // a pipe's reader made no room in time, and has not since
};

} // namespace platform
