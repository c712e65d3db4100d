// SPDX-License-Identifier: MIT

#include "platform/ProgramName.h"

#include <cstdlib>
#include <filesystem>

namespace platform {

std::string programName(char** argv)
{
    std::error_code failed;
    // The link leads to the running binary, whatever argv[0] says; with the error code, a failed
    // read leads to the fallback below instead of an exception.
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (!failed)
        return executable.stem().string();
    return std::filesystem::path(argv[0]).stem().string();
}

std::vector<std::string> programArguments(int argc, char** argv)
{
    return { argv, argv + argc };
}

std::optional<std::string> programEnvironment(const std::string& name)
{
    // A variable set to nothing gives an empty string, an unset one nullopt.
    if (const char* value = std::getenv(name.c_str()))
        return std::string(value);
    return std::nullopt;
}

} // namespace platform
