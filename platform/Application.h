// SPDX-License-Identifier: MIT

#pragma once

#include "platform/DebugLog.h"
#include "platform/ErrorBox.h"
#include "platform/Form.h"
#include "platform/StoredLayout.h"

#include <QApplication>
#include <QStringList>
#include <exception>
#include <memory>
#include <optional>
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
        auto form = std::make_unique<FormClass>();
        loadStoredLayout(*form, m_formsNeedStoredLayout);
        form->layoutLoaded();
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

    // While it lives, Qt's warnings are gathered here instead of going to the debug log: the
    // layout loader reports the faults of a layout as warnings.
    class QtWarningCollector {
    public:
        QtWarningCollector();
        ~QtWarningCollector();
        QtWarningCollector(const QtWarningCollector&) = delete;
        QtWarningCollector& operator=(const QtWarningCollector&) = delete;

        const QStringList& warnings() const { return m_warnings; }

    private:
        Application& m_application;
        QStringList m_warnings;
        QStringList* m_outer;
    };

private:
    // Qt's own warnings are the platform's diagnostic lines: they go to the debug log too.
    static void handleQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message);
    void adopt(std::unique_ptr<Form> form);
    void showErrorReport(const QString& message);

    static Application* s_instance;

    int& m_argc;
    char** m_argv;
    std::string m_title;
    DebugLog m_debugLog;
    bool m_formsNeedStoredLayout = false;
    bool m_ending = false;
    QtMessageHandler m_previousQtHandler = nullptr;
    QStringList* m_qtWarnings = nullptr; // where a QtWarningCollector gathers them
    std::unique_ptr<QApplication> m_gui;
    // Released before the GUI:
    std::vector<std::unique_ptr<Form>> m_forms;
    std::unique_ptr<ErrorBox> m_errorBox;
    Form* m_mainForm = nullptr;
};

} // namespace platform
