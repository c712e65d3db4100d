// SPDX-License-Identifier: MIT

#include "platform/qt/GuiStartFailure.h"

#include <gtest/gtest.h>

namespace {

struct Start {
    std::vector<std::string> arguments;
    const char* platformVariable;
    const char* displayVariable;
    std::string failure;
};

// Read as Qt reads them: the last option wins, an option wins over its variable, and an
// option without its value is not one.
TEST(GuiStartFailure, NamesTheDisplayOnX11AndThePlatformElsewhere)
{
    const Start starts[] = {
        { { "autobus" }, nullptr, nullptr, "cannot open a display: DISPLAY is not set" },
        { { "autobus" }, "", "", "cannot open a display: DISPLAY is not set" },
        { { "autobus" }, nullptr, ":99999", "cannot open the display \":99999\"" },
        { { "autobus", "-display", ":7" }, nullptr, ":0", "cannot open the display \":7\"" },
        { { "autobus", "--display", ":7", "-display", "host:3.1" }, "xcb", ":0",
            "cannot open the display \"host:3.1\"" },
        { { "autobus", "-display" }, nullptr, ":0", "cannot open the display \":0\"" },
        { { "autobus", "-platform", "nonsense" }, nullptr, ":0",
            "cannot start the GUI platform \"nonsense\"" },
        { { "autobus", "--platform", "wayland" }, "xcb", ":0", "cannot start the GUI platform \"wayland\"" },
        { { "autobus", "-platform", "xcb:nonsense=1" }, "offscreen", ":5", "cannot open the display \":5\"" },
        { { "autobus" }, "vnc:size=800x600", ":0", "cannot start the GUI platform \"vnc\"" },
        { { "autobus", "-platform" }, "eglfs", ":0", "cannot start the GUI platform \"eglfs\"" },
        // The program's name is no option, even when it looks like one.
        { { "-platform", "-display", ":4" }, nullptr, ":0", "cannot open the display \":4\"" },
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(testing::PrintToString(start.arguments));
        EXPECT_EQ(platform::guiStartFailure(start.arguments, start.platformVariable, start.displayVariable),
            start.failure);
    }
}

} // namespace
