// SPDX-License-Identifier: MIT

#include "tests/platform/TestForms.h"

#include "platform/Exception.h"

#include <stdexcept>

// Gives the test form its handlers: two throw, two count their calls. The table pairs each handler
// with the name by which a stored layout binds it, and the constructor passes it to Form.
const platform::MethodTable TTestForm::methodTable { "TTestForm",
    {
        platform::published("FailButtonClick", &TTestForm::FailButtonClick),
        platform::published("StdFailButtonClick", &TTestForm::StdFailButtonClick),
        platform::published("CountButtonClick", &TTestForm::CountButtonClick),
        platform::published("TestTimerTimer", &TTestForm::TestTimerTimer),
    } };

TTestForm::TTestForm()
    : Form(methodTable)
{
}

// Out of line, so that the debug log's backtrace can name them.
void TTestForm::FailButtonClick(platform::Object* /*Sender*/)
{
    throw platform::Exception("Something went wrong");
}

void TTestForm::StdFailButtonClick(platform::Object* /*Sender*/)
{
    // Not a platform::Exception, so the error boundary also meets an exception from the standard
    // library.
    throw std::out_of_range("index 7 is out of range.");
}

void TTestForm::CountButtonClick(platform::Object* /*Sender*/)
{
    ++clicks;
}

void TTestForm::TestTimerTimer(platform::Object* /*Sender*/)
{
    ++ticks;
}
