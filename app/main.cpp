// SPDX-License-Identifier: MIT

#include "app/unit1/Unit1.h"
#include "platform/Application.h"

// Starts the application: the callback handed to exec initialises it, then creates Form1 inside
// guard.
int main(int argc, char* argv[])
{
    return platform::Application::exec(argc, argv, [](platform::Application& application) {
        application.initialize();
        application.guard([&] { application.createForm(Form1); });
    });
}
