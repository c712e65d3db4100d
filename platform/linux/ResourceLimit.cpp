// SPDX-License-Identifier: MIT

#include "platform/linux/ResourceLimit.h"

namespace platform {

namespace {

bool atLeast(rlim_t limit, rlim_t needed)
{
    return limit == RLIM_INFINITY || limit >= needed;
}

} // namespace

rlimit resourceLimit(int resource)
{
    rlimit limit {};
    if (::getrlimit(resource, &limit) != 0)
        return { RLIM_INFINITY, RLIM_INFINITY };
    return limit;
}

bool raiseSoftLimit(int resource, rlim_t needed)
{
    rlimit limit = resourceLimit(resource);
    if (atLeast(limit.rlim_cur, needed))
        return true;
    if (!atLeast(limit.rlim_max, needed))
        return false;
    // No higher than needed: the soft limit stays as near to the one given as it can.
    limit.rlim_cur = needed;
    return ::setrlimit(resource, &limit) == 0;
}

} // namespace platform
