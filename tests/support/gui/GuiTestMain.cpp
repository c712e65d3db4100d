// The main of the tests that drive windows: one application object for the whole run, on
// Qt's offscreen platform unless another one is asked for.
#include "platform/Application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Death tests start the test binary afresh, so that the child has its own GUI.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::Application application(argc, argv);
    application.initialize();
    return RUN_ALL_TESTS();
}
