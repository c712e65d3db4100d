// SPDX-License-Identifier: MIT

#pragma once

#include <filesystem>
#include <string>

namespace support {

// A new, empty folder of its own under the system's temporary folder, named
// <prefix>-XXXXXX with six characters no other folder there has; it is removed with all it
// holds when this object goes.
class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::string& prefix = "autobus-test"); // throws std::system_error
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace support
