// SPDX-License-Identifier: MIT

#include "platform/qt/GuiResources.h"

#include "platform/linux/ProcessUsage.h"
#include "platform/linux/ResourceLimit.h"
#include "platform/linux/ThreadProbe.h"

#include <cstddef>

namespace platform {

namespace {

// Qt opened up to 12 descriptors besides those open before it started (with a session bus and
// the accessibility bus on X11: 12 free were the fewest with which the window painted and
// showed its error box). Twice that and more, for an input method's or a theme's files.
constexpr int descriptorsQtOpens = 32;
// The most threads Qt ran at once besides the GUI thread: the X11 event reader, the session
// bus's and three of its thread pool's.
constexpr int threadsQtStarts = 5;
// What Qt maps besides the libraries mapped before it starts and its threads' stacks: its
// plugins and the libraries they load, fonts, caches, the heap, the pictures. 19 MB were
// enough for a window that painted and showed its error box (9 MB were not, at times): twice
// that. Without it, the picture or the error box met std::bad_alloc.
constexpr std::size_t bytesQtMaps = 40'000'000;

std::string megabytes(std::size_t bytes)
{
    return std::to_string((bytes + 999'999) / 1'000'000) + " MB";
}

std::string descriptorShortage()
{
    const rlim_t needed = static_cast<rlim_t>(openDescriptorCount()) + descriptorsQtOpens;
    if (raiseSoftLimit(RLIMIT_NOFILE, needed))
        return {};
    // The hard limit is the one that cannot be raised.
    return "too few file descriptors: the limit is " + std::to_string(resourceLimit(RLIMIT_NOFILE).rlim_max)
        + " (RLIMIT_NOFILE), the program needs " + std::to_string(needed);
}

std::string memoryShortage()
{
    const std::size_t needed = mappedBytes() + threadsQtStarts * threadStackBytes() + bytesQtMaps;
    if (raiseSoftLimit(RLIMIT_AS, needed))
        return {};
    return "not enough memory: the address space limit is " + megabytes(resourceLimit(RLIMIT_AS).rlim_max)
        + " (RLIMIT_AS), the program needs " + megabytes(needed);
}

std::string threadShortage()
{
    const std::string failure = threadStartFailure(threadsQtStarts);
    if (failure.empty())
        return {};
    return "cannot start the " + std::to_string(threadsQtStarts) + " threads the GUI needs: " + failure;
}

} // namespace

std::string guiResourceShortage()
{
    // Descriptors first: what the process maps is read through one. Memory before threads:
    // their stacks are mapped.
    for (const auto check : { descriptorShortage, memoryShortage, threadShortage }) {
        if (std::string shortage = check(); !shortage.empty())
            return shortage;
    }
    return {};
}

} // namespace platform
