// SPDX-License-Identifier: MIT

#include "platform/linux/ProcessUsage.h"
#include "platform/linux/ResourceLimit.h"
#include "platform/linux/ThreadProbe.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <ostream>
#include <pthread.h>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// AddressSanitizer maps terabytes of shadow memory and more for each thread: an address space
// limit leaves it none to work with.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool addressSanitized = true;
#else
constexpr bool addressSanitized = false;
#endif

// Limits are changed in the child of a death test only: a hard limit once lowered stays so.
// The child ends with 0 when all was as wanted, else says what was not.
[[noreturn]] void endChild(bool right, const std::string& otherwise)
{
    if (!right)
        std::fprintf(stderr, "%s\n", otherwise.c_str());
    std::fflush(nullptr);
    std::_Exit(right ? 0 : 1);
}

struct Raise {
    const char* name;
    int resource;
    rlim_t soft;
    rlim_t hard;
    rlim_t needed;
    bool had;
    rlim_t softAfter;
};

void PrintTo(const Raise& raise, std::ostream* out)
{
    *out << raise.name;
}

constexpr rlim_t gigabyte = 1 << 30;

class RaiseSoftLimit : public testing::TestWithParam<Raise> { };

[[noreturn]] void raiseInChild(const Raise& raise)
{
    const rlimit given { raise.soft, raise.hard };
    ::setrlimit(raise.resource, &given);
    const bool had = platform::raiseSoftLimit(raise.resource, raise.needed);
    const rlimit after = platform::resourceLimit(raise.resource);
    endChild(had == raise.had && after.rlim_cur == raise.softAfter && after.rlim_max == raise.hard,
        "had " + std::to_string(had) + ", soft " + std::to_string(after.rlim_cur) + ", hard "
            + std::to_string(after.rlim_max));
}

TEST_P(RaiseSoftLimit, AsFarAsTheHardLimitAllowsAndNoFurther)
{
    if (addressSanitized && GetParam().resource == RLIMIT_AS)
        GTEST_SKIP() << "an address space limit under AddressSanitizer";
    EXPECT_EXIT(raiseInChild(GetParam()), testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Limits, RaiseSoftLimit,
    testing::Values(Raise { "RaisedToTheNeed", RLIMIT_NOFILE, 20, 100, 50, true, 50 },
        Raise { "RaisedToAHardLimitJustEnough", RLIMIT_NOFILE, 20, 50, 50, true, 50 },
        Raise { "NotRaisedPastTheHardLimit", RLIMIT_NOFILE, 20, 40, 50, false, 20 },
        Raise { "AHigherSoftLimitStays", RLIMIT_NOFILE, 60, 100, 50, true, 60 },
        // The descriptors' hard limit cannot be unlimited; the address space's can.
        Raise { "AnUnlimitedHardLimitAllowsIt", RLIMIT_AS, gigabyte, RLIM_INFINITY, 2 * gigabyte, true,
            2 * gigabyte },
        Raise { "AnUnlimitedSoftLimitStays", RLIMIT_AS, RLIM_INFINITY, RLIM_INFINITY, gigabyte, true,
            RLIM_INFINITY }),
    [](const testing::TestParamInfo<Raise>& info) { return info.param.name; });

TEST(OpenDescriptorCount, CountsEachDescriptorOpened)
{
    const int before = platform::openDescriptorCount();
    int opened[3];
    for (int& fd : opened)
        fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    EXPECT_EQ(platform::openDescriptorCount(), before + 3);
    for (const int fd : opened)
        ::close(fd);
    EXPECT_EQ(platform::openDescriptorCount(), before);
}

[[noreturn]] void countWithNoneFree()
{
    const int open = platform::openDescriptorCount();
    // One more under the limit, then none left.
    const rlimit limit { static_cast<rlim_t>(open + 1), static_cast<rlim_t>(open + 1) };
    ::setrlimit(RLIMIT_NOFILE, &limit);
    const bool full = ::open("/dev/null", O_RDONLY) >= 0;
    const int counted = platform::openDescriptorCount();
    endChild(full && counted == open + 1,
        "counted " + std::to_string(counted) + " of " + std::to_string(open + 1));
}

TEST(OpenDescriptorCount, IsTheWholeLimitWhenNoneIsFree)
{
    EXPECT_EXIT(countWithNoneFree(), testing::ExitedWithCode(0), "");
}

TEST(MappedBytes, CountsAReservationNothingIsWrittenTo)
{
    constexpr std::size_t reserved = 64 << 20;
    const std::size_t before = platform::mappedBytes();
    void* reservation = ::mmap(nullptr, reserved, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(reservation, MAP_FAILED);
    const std::size_t during = platform::mappedBytes();
    ::munmap(reservation, reserved);
    // Other threads of the test may map a little meanwhile.
    EXPECT_GE(during, before + reserved);
    EXPECT_LT(during, before + reserved + (4 << 20));
}

void* ownStackBytes(void* /*unused*/)
{
    pthread_attr_t attributes;
    ::pthread_getattr_np(::pthread_self(), &attributes);
    std::size_t stack = 0;
    std::size_t guard = 0;
    ::pthread_attr_getstacksize(&attributes, &stack);
    ::pthread_attr_getguardsize(&attributes, &guard);
    ::pthread_attr_destroy(&attributes);
    return new std::size_t(stack + guard);
}

TEST(ThreadStackBytes, IsWhatAThreadMaps)
{
    pthread_t thread {};
    ASSERT_EQ(::pthread_create(&thread, nullptr, ownStackBytes, nullptr), 0);
    void* result = nullptr;
    ::pthread_join(thread, &result);
    const std::unique_ptr<std::size_t> mapped(static_cast<std::size_t*>(result));
    EXPECT_EQ(platform::threadStackBytes(), *mapped);
}

TEST(ThreadStartFailure, NoneWhileTheThreadsFit)
{
    EXPECT_EQ(platform::threadStartFailure(5), "");
}

// The address space limits the threads: room for the stacks of three of them at once.
[[noreturn]] void probeWithRoomForThree()
{
    const std::size_t stack = platform::threadStackBytes();
    const auto room = static_cast<rlim_t>(platform::mappedBytes() + 3 * stack + stack / 2);
    const rlimit limit { room, room };
    ::setrlimit(RLIMIT_AS, &limit);
    const std::string three = platform::threadStartFailure(3);
    const std::string four = platform::threadStartFailure(4);
    endChild(
        three.empty() && four == std::strerror(EAGAIN), "three: \"" + three + "\", four: \"" + four + '"');
}

TEST(ThreadStartFailure, IsTheSystemsReasonWhenNotAllFitAtOnce)
{
    if (addressSanitized)
        GTEST_SKIP() << "an address space limit under AddressSanitizer";
    // A child started afresh: a forked one would inherit the stacks that the C library keeps
    // of this process's ended threads, and start its threads on them without mapping any.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(probeWithRoomForThree(), testing::ExitedWithCode(0), "");
}

} // namespace
