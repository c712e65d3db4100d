// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace platform {

// Whether a path names a disk, a volume or another device rather than a file, a folder or a
// named pipe: "\\.\PhysicalDrive0", "\\?\C:", "\??\Volume{...}", "\\?\GLOBALROOT\Device\...",
// with either slash. Written to, a disk or a volume would be overwritten from its first byte.
bool namesADevice(std::wstring path);

} // namespace platform
