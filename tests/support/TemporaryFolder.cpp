// SPDX-License-Identifier: MIT

#include "tests/support/TemporaryFolder.h"

#include <cstdio>
#include <random>
#include <system_error>

namespace support {

TemporaryFolder::TemporaryFolder(const std::string& prefix)
{
    std::random_device random;
    std::uniform_int_distribution<unsigned> digits(0, 0xFFFFFF);
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[8];
        std::snprintf(suffix, sizeof suffix, "%06x", digits(random));
        const std::filesystem::path name = std::filesystem::temp_directory_path() / (prefix + "-" + suffix);
        // Made only when nobody else has a folder of that name: the folder is ours alone.
        if (std::filesystem::create_directory(name)) {
            m_path = name;
            return;
        }
    }
    throw std::system_error(
        std::make_error_code(std::errc::file_exists), "cannot make a folder for " + prefix);
}

// A test must not fail for a folder it could not clear away.
TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace support
