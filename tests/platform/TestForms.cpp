// SPDX-License-Identifier: MIT

#include "tests/platform/TestForms.h"

#include "platform/Exception.h"

#include <stdexcept>

// Out of line, so that the debug log's backtrace can name them.
void TTestForm::FailButtonClick(QObject* /*Sender*/)
{
    throw platform::Exception("Something went wrong");
}

void TTestForm::StdFailButtonClick(QObject* /*Sender*/)
{
    throw std::out_of_range("index 7 is out of range.");
}

void TTestForm::CountButtonClick(QObject* /*Sender*/)
{
    ++clicks;
}

void TTestForm::TestTimerTimer(QObject* /*Sender*/)
{
    ++ticks;
}
