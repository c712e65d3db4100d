// SPDX-License-Identifier: MIT

// The main of the tests that drive windows: one application object for the whole run, on the
// platform ctest gives every test (cmake/AutobusTest.cmake). Listing the tests needs no GUI:
// the build lists them to register each with ctest, on a machine that may have no display.
#include "platform/Application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Death tests start the test binary afresh, so that the child has its own GUI.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    platform::Application application(argc, argv);
    application.initialize();
    return RUN_ALL_TESTS();
}
