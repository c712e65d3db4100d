// SPDX-License-Identifier: MIT

#include "platform/qt/SessionBus.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// An address the D-Bus library refuses at once: it knows no such kind of bus.
constexpr const char* noBus = "disabled:";

// Owns one descriptor and closes it at the end of the scope, so each return from ask() releases
// it. A copy would close the same descriptor twice. When socket() fails the descriptor is
// negative, which the user must check.
class Socket {
public:
    Socket()
        : m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0))
    {
    }
    ~Socket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;

    int fd() const { return m_fd; }

private:
    int m_fd;
};

// The value of `key` in an entry's "key=value,..." part, its %XX escapes undone.
std::optional<std::string> valueOf(std::string_view entry, std::string_view key)
{
    std::string_view rest = entry.substr(entry.find(':') + 1);
    while (!rest.empty()) {
        const std::string_view pair = rest.substr(0, rest.find(','));
        // The last pair has no comma after it, so its size plus one would run past the end; min
        // keeps the step within the text.
        rest.remove_prefix(std::min(rest.size(), pair.size() + 1));
        // A bare "path" without '=' equals the key too; the second test drops it, or the substr
        // below would start past its end and throw.
        if (pair.substr(0, pair.find('=')) != key || pair.find('=') == std::string_view::npos)
            continue;
        std::string value;
        const std::string_view escaped = pair.substr(key.size() + 1);
        for (std::size_t i = 0; i < escaped.size(); ++i) {
            // "%2f" becomes '/', and i skips the two digits. A '%' without two hex digits after
            // it, as in "50%", is kept as it stands.
            const bool escape = escaped[i] == '%' && i + 2 < escaped.size()
                && std::isxdigit(static_cast<unsigned char>(escaped[i + 1]))
                && std::isxdigit(static_cast<unsigned char>(escaped[i + 2]));
            if (!escape) {
                value += escaped[i];
                continue;
            }
            value += static_cast<char>(std::stoi(std::string(escaped.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        }
        return value;
    }
    return std::nullopt;
}

// The socket address of a "unix:path=..." or "unix:abstract=..." entry; none for any other.
std::optional<sockaddr_un> unixAddressOf(std::string_view entry)
{
    if (!entry.starts_with("unix:"))
        return std::nullopt;
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const auto path = valueOf(entry, "path");
    const auto abstract = valueOf(entry, "abstract");
    const std::string name = path ? *path : abstract ? *abstract : std::string();
    const std::size_t offset = path ? 0 : 1; // an abstract name follows a NUL
    // At least one zero byte must remain after the name: where sun_path has 108 bytes, a path may
    // have 107 and an abstract name 106.
    if ((!path && !abstract) || name.size() + offset >= sizeof address.sun_path)
        return std::nullopt;
    std::memcpy(address.sun_path + offset, name.data(), name.size());
    return address;
}

bool awaitReady(int fd, short events, Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd ready { fd, events, 0 };
    // Less than a whole millisecond left counts as none. A negative timeout must not reach poll(),
    // which would then wait without end.
    return left > 0 && ::poll(&ready, 1, static_cast<int>(left)) == 1;
}

enum class Answer { NoConnection, Answered, Silent };

// "AUTH" without a mechanism: a bus answers with the mechanisms it takes, or closes.
Answer ask(const sockaddr_un& address, Clock::time_point deadline)
{
    const Socket socket;
    if (socket.fd() < 0)
        return Answer::NoConnection;
    if (::connect(socket.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // The socket does not block, so these two errors mean the connection is not made yet. Any
        // other lets answersWithin() try the next entry.
        if (errno != EINPROGRESS && errno != EAGAIN)
            return Answer::NoConnection;
        if (!awaitReady(socket.fd(), POLLOUT, deadline))
            return Answer::Silent;
    }
    static constexpr char question[] = "\0AUTH\r\n";
    // Seven bytes go out: the leading NUL that the D-Bus protocol wants first, then the line,
    // without the literal's own terminator. MSG_NOSIGNAL turns a closed peer into an error instead
    // of a SIGPIPE that would end the program.
    if (::send(socket.fd(), question, sizeof question - 1, MSG_NOSIGNAL) != sizeof question - 1)
        return Answer::NoConnection;
    // Nothing is read: a peer that closes also makes the socket ready, and so counts as having
    // answered.
    return awaitReady(socket.fd(), POLLIN, deadline) ? Answer::Answered : Answer::Silent;
}

// Where the D-Bus library looks for the bus when none is named: the user's own socket "bus" in
// XDG_RUNTIME_DIR. Its address, or nothing.
std::string usersBus()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime)
        return {};
    const std::string path = std::string(runtime) + "/bus";
    struct stat info { };
    if (::stat(path.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode) || info.st_uid != ::getuid())
        return {};
    std::string address = "unix:path=";
    for (const char c : path) {
        if (std::isalnum(static_cast<unsigned char>(c)) || std::strchr("-_/.\\*", c)) {
            address += c;
        } else {
            static constexpr char hex[] = "0123456789abcdef";
            // Bytes outside the plain set, among them the separators ',' and ';', become %XX: a
            // space gives "%20", which valueOf() undoes. The cast keeps bytes above 127 from
            // giving a negative index.
            address
                += { '%', hex[static_cast<unsigned char>(c) >> 4], hex[static_cast<unsigned char>(c) & 15] };
        }
    }
    return address;
}

} // namespace

bool answersWithin(std::string_view address, std::chrono::milliseconds wait)
{
    // One deadline serves all entries, so a long list does not multiply the wait.
    const Clock::time_point deadline = Clock::now() + wait;
    while (!address.empty()) {
        const std::string_view entry = address.substr(0, address.find(';'));
        address.remove_prefix(std::min(address.size(), entry.size() + 1));
        if (entry.empty())
            continue;
        const auto unixAddress = unixAddressOf(entry);
        if (!unixAddress)
            return true;
        const Answer answer = ask(*unixAddress, deadline);
        if (answer != Answer::NoConnection)
            return answer == Answer::Answered;
    }
    // When every entry refused the connection, nothing is there to keep Qt waiting, so the address
    // may stay.
    return true;
}

std::string keepQtFromWaitingOnTheSessionBus(std::chrono::milliseconds wait)
{
    const char* named = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const std::string address = named ? std::string(named) : usersBus();
    if (address.empty()) {
        // The D-Bus library refuses an empty address at once; without one it would launch a
        // bus for the program.
        if (!named)
            ::setenv("DBUS_SESSION_BUS_ADDRESS", noBus, 1);
        return {};
    }
    // The user's bus is only probed here: if it answers, the variable stays unset and the library
    // finds the socket itself.
    if (answersWithin(address, wait))
        return {};
    ::setenv("DBUS_SESSION_BUS_ADDRESS", noBus, 1);
    return "The session bus \"" + address + "\" does not answer within " + std::to_string(wait.count())
        + " ms: the program goes on without accessibility";
}

} // namespace platform
