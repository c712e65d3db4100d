#pragma once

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

    // Appends to the file, or creates it where its folder exists; else the log stays silent.
    void open(const std::string& path);
    bool isOpen() const { return m_fd >= 0; }
    // Each line goes straight to the file, so nothing is lost when the program ends at once.
    void writeLine(std::string_view line);

private:
    int m_fd = -1;
};

} // namespace platform
