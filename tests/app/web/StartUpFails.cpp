// SPDX-License-Identifier: MIT

// A program whose one form has no stored layout: its start-up fails, and the error box says so.

#include "platform/Application.h"
#include "platform/Form.h"

namespace {

class TMissingForm : public platform::Form {
public:
    TMissingForm()
        : Form(methodTable)
    {
    }

    static const platform::MethodTable methodTable;
};

const platform::MethodTable TMissingForm::methodTable { "TMissingForm", {} };

TMissingForm* MissingForm = nullptr;

} // namespace

int main(int argc, char* argv[])
{
    return platform::Application::exec(argc, argv, [](platform::Application& application) {
        application.initialize();
        application.guard([&] { application.createForm(MissingForm); });
    });
}
