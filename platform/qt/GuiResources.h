// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace platform {

// Before Qt starts: gets what its GUI needs of the process's limits, file descriptors and
// address space (raising a soft limit where the hard one allows it), and checks that its
// threads can start. Empty when all is there; else what is missing, for the one line the
// program ends with.
std::string guiResourceShortage();

} // namespace platform
