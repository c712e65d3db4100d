// SPDX-License-Identifier: MIT

#include "platform/StandardStreams.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Closed {
    const char* name;
    bool fds[3]; // input, output, error
};

void PrintTo(const Closed& closed, std::ostream* out)
{
    *out << closed.name;
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_rdev == b.st_rdev;
}

// In the child of a death test: the exit code has bit fd set for each standard descriptor
// that is not as it should be, and bit 3 when a file opened afterwards took one of them.
int wrongDescriptors(const Closed& closed)
{
    struct stat null { };
    struct stat before[3] {};
    ::stat("/dev/null", &null);
    for (int fd = 0; fd < 3; ++fd) {
        ::fstat(fd, &before[fd]);
        if (closed.fds[fd])
            ::close(fd);
    }
    platform::openClosedStandardStreams();
    int wrong = 0;
    for (int fd = 0; fd < 3; ++fd) {
        struct stat now { };
        const int flags = ::fcntl(fd, F_GETFL);
        const bool readable = (flags & O_ACCMODE) != O_WRONLY;
        const bool writable = (flags & O_ACCMODE) != O_RDONLY;
        const bool right = closed.fds[fd]
            ? ::fstat(fd, &now) == 0 && sameFile(now, null) && (fd == 0 ? readable : writable)
            : ::fstat(fd, &now) == 0 && sameFile(now, before[fd]);
        if (!right)
            wrong |= 1 << fd;
    }
    if (::open("/dev/null", O_RDONLY | O_CLOEXEC) <= STDERR_FILENO)
        wrong |= 1 << 3;
    return wrong;
}

class StandardStreams : public testing::TestWithParam<Closed> { };

TEST_P(StandardStreams, ClosedOnesGetTheNullDeviceAndOpenOnesStay)
{
    const Closed& closed = GetParam();
    EXPECT_EXIT(std::_Exit(wrongDescriptors(closed)), testing::ExitedWithCode(0), "");
}

const Closed cases[] = {
    { "None", { false, false, false } },
    { "Error", { false, false, true } },
    { "Input", { true, false, false } },
    { "OutputAndError", { false, true, true } },
    { "InputAndError", { true, false, true } },
    { "All", { true, true, true } },
};

INSTANTIATE_TEST_SUITE_P(Closed, StandardStreams, testing::ValuesIn(cases),
    [](const testing::TestParamInfo<Closed>& info) { return std::string(info.param.name); });

} // namespace
