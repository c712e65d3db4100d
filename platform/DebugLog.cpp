#include "platform/DebugLog.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr std::string_view argumentPrefix = "--debug-log=";

} // namespace

std::optional<std::string> DebugLog::namedFile(
    const std::vector<std::string>& arguments, const std::string& programName)
{
    for (auto it = arguments.rbegin(); it != arguments.rend(); ++it) {
        if (it->starts_with(argumentPrefix))
            return it->substr(argumentPrefix.size());
    }
    if (const char* value = std::getenv((programName + "_debuglog").c_str()))
        return std::string(value);
    return std::nullopt;
}

// Opened without blocking and kept only when it is a regular file: a FIFO or a device named
// by mistake must not hang or break the program.
void DebugLog::open(const std::string& path)
{
    if (path.empty() || m_fd >= 0)
        return;
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    struct stat info { };
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return;
    }
    m_fd = fd;
}

DebugLog::~DebugLog()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void DebugLog::writeLine(std::string_view line)
{
    if (m_fd < 0)
        return;
    std::string text(line);
    text += '\n';
    std::string_view rest = text;
    while (!rest.empty()) {
        const ssize_t written = ::write(m_fd, rest.data(), rest.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return; // a full disk loses the line, never the program
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
}

} // namespace platform
