// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>

namespace platform {

// What the process holds at this moment; 0 where that cannot be read.
// The file descriptors open, whatever their numbers (from /proc/self/fd); all the soft limit
// allows when no other can be opened.
int openDescriptorCount();
// The address space mapped, as RLIMIT_AS counts it, reserved and guard pages included (from
// /proc/self/status).
std::size_t mappedBytes();
// What a thread started with the default attributes maps: its stack and its guard.
std::size_t threadStackBytes();

} // namespace platform
