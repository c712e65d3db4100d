// SPDX-License-Identifier: MIT

// The program's name and arguments in a page: its name is the one the page gives the module
// (Module.thisProgram); its one argument comes from the page's address, where `?debug-log`
// sends the debug log to the browser's console. No address names a file, and a page has no
// environment.

#include "platform/ProgramName.h"

#include <emscripten.h>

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

// The last part of the path without its extension; by hand, as std::filesystem would bring far
// more into the module than this needs.
std::string programName(char** argv)
{
    std::string name = argv[0];
    name.erase(0, name.find_last_of('/') + 1);
    if (const auto dot = name.find_last_of('.'); dot != std::string::npos && dot > 0 && name != "..")
        name.erase(dot);
    return name;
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
