// SPDX-License-Identifier: MIT

// silent_bus SOCKET: a session bus that never answers, for the tests of the real program: it
// listens on the Unix socket SOCKET, accepts every connection and keeps it open, reads what
// comes and replies nothing. It runs until it is killed.
#include <cstdio>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: silent_bus SOCKET\n");
        return 2;
    }
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, argv[1], sizeof address.sun_path - 1);
    if (listener < 0 || ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
        || ::listen(listener, 16) != 0) {
        std::perror("silent_bus");
        return 1;
    }
    std::vector<pollfd> watched { { listener, POLLIN, 0 } };
    while (::poll(watched.data(), watched.size(), -1) >= 0) {
        for (std::size_t i = watched.size(); i-- > 1;) {
            char ignored[4096];
            if ((watched[i].revents & (POLLIN | POLLHUP | POLLERR))
                && ::read(watched[i].fd, ignored, sizeof ignored) <= 0) {
                ::close(watched[i].fd);
                watched.erase(watched.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
        if (watched[0].revents & POLLIN) {
            const int connection = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection >= 0)
                watched.push_back({ connection, POLLIN, 0 });
        }
    }
    return 1;
}
