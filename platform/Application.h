// SPDX-License-Identifier: MIT

#pragma once

#include "platform/DebugLog.h"
#include "platform/ErrorReport.h"
#include "platform/Form.h"
#include "platform/NativePtr.h"
#include "platform/StoredLayout.h"

#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

// The application object: the GUI, the forms it owns, the event loop and the default error
// report for errors that event handlers raise. There is one, made first thing in main().
class Application {
public:
    Application(int& argc, char** argv);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& instance();

    // The executable's file name without folder and extension: the title of the error box
    // and the start of the debug log's variable name.
    const std::string& title() const { return m_title; }
    DebugLog& debugLog() { return m_debugLog; }

    void setFormsNeedStoredLayout(bool required) { m_formsNeedStoredLayout = required; }
    // Starts the GUI: no scaling for the screen's resolution, the application icon.
    void initialize();

    // Creates a form from its stored layout; the first one created is the main window.
    template<class FormClass> void createForm(FormClass*& reference)
    {
        auto form = formFromStoredLayout<FormClass>(m_formsNeedStoredLayout);
        reference = form.get();
        adopt(std::move(form));
    }

    // Shows the main window with the focus on its first tab stop and runs the event loop
    // until the main window is closed.
    int run();

    // The one boundary for errors: runs an event's action and hands whatever it raises to the
    // default error report. Once the program is ending, actions are ignored.
    template<class Action> void guard(Action&& action) noexcept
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
    // The default error report: a line and a backtrace in the debug log, then, once the
    // running handler has been left, the error box.
    void handleException(const std::exception& error) noexcept;
    // Ends the program at once with exit code 0.
    [[noreturn]] void terminate();

    // The toolkit's state, defined by each toolkit.
    struct Native;
    Native& native() const { return *m_native; }
    friend void destroyNative(Native* native);

private:
    void adopt(std::unique_ptr<Form> form);
    void showErrorReport(const std::string& message);

    // The toolkit's part:
    void attachToolkit(int& argc, char** argv);
    int runEventLoop(Form& mainForm);
    // Lets the events that wait be handled, when there is no main window to run for.
    void processPendingEvents();
    // Runs the action from the event loop, once the running handler has returned.
    void post(std::function<void()> action);
    ErrorAnswer askErrorBox(const std::string& title, const std::string& text);

    static Application* s_instance;

    std::string m_title;
    DebugLog m_debugLog;
    bool m_formsNeedStoredLayout = false;
    bool m_ending = false;
    NativePtr<Native> m_native;
    // Released before the toolkit:
    std::vector<std::unique_ptr<Form>> m_forms;
    Form* m_mainForm = nullptr;
};

} // namespace platform
