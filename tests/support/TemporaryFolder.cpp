// SPDX-License-Identifier: MIT

#include "tests/support/TemporaryFolder.h"

#include <cerrno>
#include <stdlib.h>
#include <system_error>

namespace support {

TemporaryFolder::TemporaryFolder(const std::string& prefix)
{
    std::string name = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!::mkdtemp(name.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make a folder like " + name);
    m_path = name;
}

// A test must not fail for a folder it could not clear away.
TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace support
