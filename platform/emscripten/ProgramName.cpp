// SPDX-License-Identifier: MIT

// The program's name and arguments in a page: its name is the one the page gives the module
// (Module.thisProgram); its one argument comes from the page's address, where `?debug-log`
// sends the debug log to the browser's console. No address names a file, and a page has no
// environment.

#include "platform/ProgramName.h"

#include <emscripten.h>

#include <filesystem>
#include <optional>

namespace platform {

namespace {

// NOLINTBEGIN: JavaScript.
EM_JS(int, pageAsksForTheDebugLog, (), {
    if (typeof location != 'object')
        return 0;
    return new URLSearchParams(location.search).has('debug-log') ? 1 : 0;
});
// NOLINTEND

} // namespace

std::string programName(char** argv)
{
    return std::filesystem::path(argv[0]).stem().string();
}

std::vector<std::string> programArguments(int argc, char** argv)
{
    std::vector<std::string> arguments(argv, argv + argc);
    if (pageAsksForTheDebugLog())
        arguments.emplace_back("--debug-log=console");
    return arguments;
}

std::optional<std::string> programEnvironment(const std::string& /*name*/)
{
    return std::nullopt;
}

} // namespace platform
