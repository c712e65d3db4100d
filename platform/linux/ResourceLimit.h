// SPDX-License-Identifier: MIT

#pragma once

#include <sys/resource.h>

namespace platform {

// The soft and hard limits of `resource` (RLIMIT_NOFILE, RLIMIT_AS, ...); both RLIM_INFINITY
// when they cannot be read.
rlimit resourceLimit(int resource);

// Raises the soft limit of `resource` to `needed` when it is lower and the hard limit allows
// it. True when the soft limit is at least `needed` afterwards.
bool raiseSoftLimit(int resource, rlim_t needed);

} // namespace platform
