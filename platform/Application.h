// SPDX-License-Identifier: MIT

#pragma once

#include "platform/DebugLog.h"
#include "platform/ErrorBoundary.h"
#include "platform/Form.h"
#include "platform/NativePtr.h"
#include "platform/StoredLayout.h"
#include "platform/Toolkit.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// The application object: the GUI, the forms it owns, the event loop and the default error
// report for errors that event handlers raise. There is one, made first thing in main(): the
// program's own makes it by exec().
class Application final : public ErrorBoundary {
public:
    Application(int& argc, char** argv);
    // The forms go first, then the toolkit.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& instance();

    // The program's start: makes the application object, lets `startUp` initialize it and
    // create its forms, and runs it; the exit code. Where the toolkit's event loop runs the
    // application on after main() has returned (a page's, the browser's), the object lives on
    // for it; elsewhere it is released before this returns.
    static int exec(int& argc, char** argv, const std::function<void(Application&)>& startUp);

    // The executable's file name without folder and extension: the title of the error box
    // and the start of the debug log's variable name.
    const std::string& title() const { return m_title; }
    DebugLog& debugLog() { return m_debugLog; }

    // Starts the GUI: no scaling for the screen's resolution, the application icon.
    void initialize();

    // Creates a form from its stored layout, which every form needs; the first one created is
    // the main window.
    template<class FormClass> void createForm(FormClass*& reference)
    {
        auto form = formFromStoredLayout<FormClass>(*this);
        reference = form.get();
        adopt(std::move(form));
    }

    // Shows the main window with the focus on its first tab stop and runs the event loop
    // until the main window is closed; where that loop runs past main(), once it is started.
    int run();

    // The one boundary for errors: runs an event's action and hands whatever it raises to the
    // default error report. Once the program is ending, actions are ignored.
    void guard(const std::function<void()>& action) noexcept override;
    // The default error report: a line and a backtrace in the debug log, then, once the
    // running handler has been left, the error box.
    void handleException(const std::exception& error) noexcept;
    // Ends the program at once with exit code 0.
    [[noreturn]] void terminate();
    // The toolkit's word that the main window has closed: the program is ending.
    void mainWindowClosed() { m_ending = true; }
    // The toolkit's word that its event loop runs the application after main() has returned.
    void runsPastMain() { m_runsPastMain = true; }

    NativeApplication& native() const { return *m_native; }

private:
    void adopt(std::unique_ptr<Form> form);
    void showErrorReport(const std::string& message);

    static Application* s_instance;

    std::string m_title;
    DebugLog m_debugLog;
    bool m_ending = false;
    bool m_runsPastMain = false;
    NativePtr<NativeApplication> m_native;
    // Released before the toolkit:
    std::vector<std::unique_ptr<Form>> m_forms;
    Form* m_mainForm = nullptr;
};

} // namespace platform
