// SPDX-License-Identifier: MIT

#include "platform/linux/ProcessUsage.h"

#include "platform/linux/ResourceLimit.h"

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <pthread.h>

namespace platform {

int openDescriptorCount()
{
    DIR* folder = ::opendir("/proc/self/fd");
    // No number left for the folder: every one below the limit is taken.
    if (!folder && errno == EMFILE)
        return static_cast<int>(resourceLimit(RLIMIT_NOFILE).rlim_cur);
    if (!folder)
        return 0;
    int count = 0;
    // The entries "." and ".." are no descriptors.
    while (const dirent* entry = ::readdir(folder)) {
        if (entry->d_name[0] != '.')
            ++count;
    }
    ::closedir(folder);
    // The folder's own descriptor is listed too.
    return count - 1;
}

std::size_t mappedBytes()
{
    // The "e" (close-on-exec) keeps this descriptor out of programs started meanwhile.
    std::FILE* status = std::fopen("/proc/self/status", "re");
    if (!status)
        return 0;
    // Stays 0, and so does the result, if no line matches.
    unsigned long long kilobytes = 0;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        // Matched from the line's start, so other lines convert nothing: "VmSize: 2048 kB" gives
        // 2048, returned as 2097152 bytes.
        if (std::sscanf(line, "VmSize: %llu kB", &kilobytes) == 1)
            break;
    }
    std::fclose(status);
    return static_cast<std::size_t>(kilobytes) * 1024;
}

std::size_t threadStackBytes()
{
    pthread_attr_t attributes;
    // Reads the defaults in force now, which the process can change while it runs.
    if (::pthread_getattr_default_np(&attributes) != 0)
        return 0;
    std::size_t stack = 0;
    std::size_t guard = 0;
    ::pthread_attr_getstacksize(&attributes, &stack);
    ::pthread_attr_getguardsize(&attributes, &guard);
    ::pthread_attr_destroy(&attributes);
    // A stack of 8388608 bytes with a guard of 4096 gives 8392704.
    return stack + guard;
}

} // namespace platform
