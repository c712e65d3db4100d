// SPDX-License-Identifier: MIT

// The application object in a page: the browser's event loop, the posted actions and the
// error dialog, which answers later, from the event loop.

#include "platform/Application.h"
#include "platform/web/WebNative.h"

#include <emscripten.h>

#include <cstdlib>

namespace platform {

namespace {

NativeApplication& application()
{
    return Application::instance().native();
}

void runOnePosted(NativeApplication& native)
{
    auto action = std::move(native.posted.front());
    native.posted.pop_front();
    action();
}

// main() returns to the browser, whose event loop runs the program from then on: the runtime
// and the application object stay for it, until the program ends.
void runPastMain()
{
    autobus_page_keepRunning();
    Application::instance().runsPastMain();
}

} // namespace

std::string takeText(char* text)
{
    std::string result(text ? text : "");
    std::free(text); // NOLINT(cppcoreguidelines-no-malloc): the page's allocation
    return result;
}

void pageCallStarted()
{
    ++application().pageCalls;
}

void pageCallReturned()
{
    NativeApplication& native = application();
    if (--native.pageCalls > 0)
        return;
    for (NativeControl* image : native.drawnOn)
        paintChanges(*image);
    native.drawnOn.clear();
}

void destroyNative(NativeApplication* native)
{
    delete native;
}

namespace toolkit {

NativePtr<NativeApplication> attach(int& /*argc*/, char** /*argv*/)
{
    return NativePtr<NativeApplication>(new NativeApplication);
}

void initialize(NativeApplication& /*application*/, const std::string& title)
{
    autobus_page_initialize(title.c_str());
}

void runEventLoop(NativeApplication& application, NativeWindow& mainWindow)
{
    application.running = true;
    show(mainWindow);
    runPastMain();
}

// Without a main window (start-up failed) the posted error box is shown here; while it is
// open, the program runs on past main() so that it stays, and its answer ends the program.
void processPendingEvents(NativeApplication& application)
{
    while (!application.posted.empty())
        runOnePosted(application);
    if (!application.errorBoxes.empty())
        runPastMain();
}

void post(NativeApplication& application, std::function<void()> action)
{
    application.posted.push_back(std::move(action));
    autobus_page_post();
}

void askErrorBox(NativeApplication& application, NativeWindow* /*mainWindow*/, const std::string& title,
    const ErrorBoxText& text, const std::function<void(ErrorAnswer)>& answered)
{
    const int token = application.nextErrorBox++;
    application.errorBoxes.emplace(token, answered);
    autobus_page_askErrorBox(title.c_str(), text.shown.c_str(), token);
}

} // namespace toolkit

} // namespace platform

// The page's calls back, from its event loop.
extern "C" {

// One action a call: an action that opens the error dialog lets the next wait for it.
EMSCRIPTEN_KEEPALIVE void autobus_runPosted()
{
    platform::NativeApplication& native = platform::application();
    if (!native.posted.empty())
        platform::answerPage([&] { platform::runOnePosted(native); });
}

EMSCRIPTEN_KEEPALIVE void autobus_errorBoxAnswered(int token, int ok)
{
    platform::NativeApplication& native = platform::application();
    const auto found = native.errorBoxes.find(token);
    if (found == native.errorBoxes.end())
        return;
    const auto answered = std::move(found->second);
    native.errorBoxes.erase(found);
    platform::answerPage([&] { answered(ok ? platform::ErrorAnswer::Ignore : platform::ErrorAnswer::Kill); });
    // A start-up that failed ends once its box is answered.
    if (!native.running && native.errorBoxes.empty())
        emscripten_force_exit(1);
}

} // extern "C"
