// SPDX-License-Identifier: MIT

#include "app/unit1/Unit1.h"
#include "platform/Application.h"

int main(int argc, char* argv[])
{
    platform::Application application(argc, argv);
    application.initialize();
    application.guard([&] { application.createForm(Form1); });
    return application.run();
}
