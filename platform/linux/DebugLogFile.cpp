// SPDX-License-Identifier: MIT

// The debug log's file on Linux: POSIX calls.

#include "platform/DebugLog.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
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

bool isRegularFile(int fd)
{
    struct stat info { };
    return ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

// Whether the reader makes room before the deadline, waiting a tenth of a second at most.
bool awaitRoom(int fd, std::chrono::steady_clock::time_point deadline)
{
    using namespace std::chrono;
    const auto left = duration_cast<milliseconds>(deadline - steady_clock::now()).count();
    if (left <= 0)
        return false;
    pollfd room { fd, POLLOUT, 0 };
    return ::poll(&room, 1, static_cast<int>(std::min<long long>(left, 100))) == 1
        && (room.revents & POLLOUT);
}

// A write to a pipe whose reader has gone raises SIGPIPE, and one past the file size limit
// SIGXFSZ; either would end the program. They are blocked for this thread while writing and
// taken back if the write raised them, so the program's handling of them stays as it is.
class SignalsHeld {
public:
    SignalsHeld()
    {
        sigemptyset(&m_held);
        sigaddset(&m_held, SIGPIPE);
        sigaddset(&m_held, SIGXFSZ);
        sigpending(&m_wasPending);
        pthread_sigmask(SIG_BLOCK, &m_held, &m_previousMask);
    }
    ~SignalsHeld()
    {
        for (const int signal : { SIGPIPE, SIGXFSZ }) {
            if (sigismember(&m_raised, signal) == 1 && sigismember(&m_wasPending, signal) == 0) {
                sigset_t one;
                sigemptyset(&one);
                sigaddset(&one, signal);
                const timespec now {};
                sigtimedwait(&one, nullptr, &now);
            }
        }
        pthread_sigmask(SIG_SETMASK, &m_previousMask, nullptr);
    }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

    void raised(int signal) { sigaddset(&m_raised, signal); }

private:
    sigset_t m_held {};
    sigset_t m_raised = emptySet();
    sigset_t m_wasPending {};
    sigset_t m_previousMask {};

    static sigset_t emptySet()
    {
        sigset_t set;
        sigemptyset(&set);
        return set;
    }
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

// A file takes a record in one write, or a part when the disk is full: the rest would land
// after records that other programs append meanwhile. A pipe or a terminal may be full for a
// moment, or take a long record in parts: its reader is given a short while to make room,
// unless it let that pass the time before and has not read since. A file at its size limit
// (EFBIG) is a full disk.
std::size_t DebugLog::writeWhole(std::string_view text)
{
    SignalsHeld signals;
    const bool inParts = !isRegularFile(m_fd);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t result = ::write(m_fd, text.data() + written, text.size() - written);
        if (result > 0) {
            written += static_cast<std::size_t>(result);
            m_readerStalled = false;
            if (!inParts)
                break;
            continue;
        }
        const int error = result < 0 ? errno : 0;
        if (error == EINTR)
            continue;
        if (error == EFBIG)
            signals.raised(SIGXFSZ);
        if (error == EPIPE) {
            signals.raised(SIGPIPE);
            close();
        }
        const bool full = error == EAGAIN || error == EWOULDBLOCK;
        if (!full || m_readerStalled)
            break;
        if (!awaitRoom(m_fd, deadline)) {
            m_readerStalled = true;
            break;
        }
    }
    return written;
}

} // namespace platform
