// SPDX-License-Identifier: MIT

#include "platform/qt/GuiStartFailure.h"

#include <optional>
#include <string_view>

namespace platform {

namespace {

// The value after the last "-option VALUE" (Qt takes "--option" too), the program's name aside.
std::optional<std::string> lastOption(const std::vector<std::string>& arguments, std::string_view option)
{
    std::optional<std::string> value;
    for (std::size_t i = 1; i + 1 < arguments.size(); ++i) {
        std::string_view argument = arguments[i];
        if (argument.starts_with("--"))
            argument.remove_prefix(1);
        if (argument == option)
            value = arguments[++i];
    }
    return value;
}

std::string quoted(const std::string& text)
{
    return '"' + text + '"';
}

} // namespace

std::string guiStartFailure(
    const std::vector<std::string>& arguments, const char* platformVariable, const char* displayVariable)
{
    std::string platform
        = lastOption(arguments, "-platform").value_or(platformVariable ? platformVariable : "");
    // After a colon come the platform's own arguments.
    platform = platform.substr(0, platform.find(':'));
    if (!platform.empty() && platform != "xcb")
        return "cannot start the GUI platform " + quoted(platform);
    const std::string display
        = lastOption(arguments, "-display").value_or(displayVariable ? displayVariable : "");
    if (display.empty())
        return "cannot open a display: DISPLAY is not set";
    return "cannot open the display " + quoted(display);
}

} // namespace platform
