// SPDX-License-Identifier: MIT

#include "platform/Application.h"

#include "platform/Backtrace.h"
#include "platform/Exception.h"
#include "platform/ProgramName.h"
#include "platform/QuoteIsolation.h"
#include "platform/StandardStreams.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <utility>

namespace platform {

namespace {

std::string messageOf(const std::exception& error)
{
    if (const auto* raised = dynamic_cast<const Exception*>(&error))
        return raised->message();
    return error.what();
}

} // namespace

Application* Application::s_instance = nullptr;

Application::Application(int& argc, char** argv)
    : m_title(programName(argv))
{
    // Before the debug log or the GUI opens anything that would take a closed one's number.
    openClosedStandardStreams();
    if (const auto file = DebugLog::namedFile(programArguments(argc, argv), m_title))
        m_debugLog.open(*file);
    s_instance = this;
    m_native = toolkit::attach(argc, argv);
}

Application::~Application()
{
    m_forms.clear();
    m_native.reset();
    s_instance = nullptr;
}

Application& Application::instance()
{
    if (!s_instance)
        throw std::logic_error("no application object");
    return *s_instance;
}

int Application::exec(int& argc, char** argv, const std::function<void(Application&)>& startUp)
{
    auto application = std::make_unique<Application>(argc, argv);
    startUp(*application);
    const int code = application->run();
    if (application->m_runsPastMain) {
        // The event loop's from now on, until the program ends: nothing of main()'s holds it.
        static_cast<void>(application.release());
    }
    return code;
}

void Application::initialize()
{
    toolkit::initialize(*m_native, m_title);
}

void Application::adopt(std::unique_ptr<Form> form)
{
    if (!m_mainForm)
        m_mainForm = form.get();
    m_forms.push_back(std::move(form));
}

int Application::run()
{
    if (!m_mainForm) {
        // Start-up failed: show what went wrong, then end.
        toolkit::processPendingEvents(*m_native);
        return 1;
    }
    toolkit::runEventLoop(*m_native, m_mainForm->native());
    // The loop has ended, unless it runs on past main().
    if (!m_runsPastMain)
        m_ending = true;
    return 0;
}

void Application::guard(const std::function<void()>& action) noexcept
{
    if (m_ending)
        return;
    try {
        action();
    } catch (const std::exception& error) {
        handleException(error);
    } catch (...) {
        handleException(std::runtime_error("Unknown error"));
    }
}

void Application::handleException(const std::exception& error) noexcept
{
    const std::string message = messageOf(error);
    // The box shows the message as it is; in the log it stays one line of one record.
    std::string record = "TApplication.HandleException " + DebugLog::escaped(message) + "\n";
    const auto* raised = dynamic_cast<const Exception*>(&error);
    const Backtrace trace = raised ? raised->raisedAt() : Backtrace::capture();
    for (const std::string& frame : trace.lines())
        record += "  " + frame + "\n";
    m_debugLog.write(record);
    toolkit::post(*m_native, [this, message] { showErrorReport(message); });
}

void Application::showErrorReport(const std::string& message)
{
    const std::string text = errorReportText(message);
    NativeWindow* mainWindow = m_mainForm ? &m_mainForm->native() : nullptr;
    toolkit::askErrorBox(
        *m_native, mainWindow, m_title, { text, withQuoteIsolated(text) }, [this](ErrorAnswer answer) {
            if (answer == ErrorAnswer::Kill)
                terminate();
        });
}

void Application::terminate()
{
    m_ending = true;
    std::fflush(nullptr);
    std::_Exit(0);
}

} // namespace platform
