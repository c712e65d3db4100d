// SPDX-License-Identifier: MIT

// The debug log's file on Linux: POSIX calls.

#include "platform/DebugLog.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// A disk, written to as a device, would be overwritten, not appended to.
bool canTakeTheLog(int fd)
{
    struct stat info { };
    return ::fstat(fd, &info) == 0
        && (S_ISREG(info.st_mode) || S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode));
}

// A write to a pipe whose reader has gone raises SIGPIPE, which would end the program. It is
// blocked for this thread while writing and taken back if the write raised it, so the
// program's handling of the signal stays as it is.
class SigpipeHeld {
public:
    SigpipeHeld()
    {
        sigemptyset(&m_sigpipe);
        sigaddset(&m_sigpipe, SIGPIPE);
        sigset_t pending;
        sigpending(&pending);
        m_wasPending = sigismember(&pending, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &m_sigpipe, &m_previousMask);
    }
    ~SigpipeHeld()
    {
        if (m_raised && !m_wasPending) {
            const timespec now {};
            sigtimedwait(&m_sigpipe, nullptr, &now);
        }
        pthread_sigmask(SIG_SETMASK, &m_previousMask, nullptr);
    }
    SigpipeHeld(const SigpipeHeld&) = delete;
    SigpipeHeld& operator=(const SigpipeHeld&) = delete;

    void raised() { m_raised = true; }

private:
    sigset_t m_sigpipe {};
    sigset_t m_previousMask {};
    bool m_wasPending = false;
    bool m_raised = false;
};

} // namespace

// Opened without blocking: a FIFO without a reader fails at once instead of waiting for one,
// and a reader that stops reading loses records instead of stopping the program.
void DebugLog::open(const std::string& path)
{
    if (path.empty() || m_fd >= 0)
        return;
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    if (!canTakeTheLog(fd)) {
        ::close(fd);
        return;
    }
    m_fd = fd;
}

void DebugLog::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

void DebugLog::writeWhole(std::string_view text)
{
    SigpipeHeld sigpipe;
    std::string_view rest = text;
    while (!rest.empty()) {
        const ssize_t written = ::write(m_fd, rest.data(), rest.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && errno == EPIPE) {
            sigpipe.raised();
            close();
        }
        if (written <= 0)
            return;
        rest.remove_prefix(static_cast<std::size_t>(written));
    }
}

} // namespace platform
