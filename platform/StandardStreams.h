// SPDX-License-Identifier: MIT

#pragma once

namespace platform {

// Opens the null device on each standard stream (input, output, error) that the program was
// started without, so that no file or connection opened later takes its number: what the
// toolkit writes to standard error would land in it.
void openClosedStandardStreams();

} // namespace platform
