// SPDX-License-Identifier: MIT

#include "platform/Application.h"

#include "platform/Backtrace.h"
#include "platform/ErrorBox.h"
#include "platform/Exception.h"
#include "platform/IconName.h"
#include "platform/WindowIcon.h"

#include <QResource>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

namespace platform {

namespace {

std::string programName(char** argv)
{
    std::error_code failed;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (!failed)
        return executable.stem().string();
    return std::filesystem::path(argv[0]).stem().string();
}

std::vector<std::string> argumentsOf(int argc, char** argv)
{
    return { argv, argv + argc };
}

std::string messageOf(const std::exception& error)
{
    if (const auto* raised = dynamic_cast<const Exception*>(&error))
        return raised->message();
    return error.what();
}

} // namespace

Application* Application::s_instance = nullptr;

Application::Application(int& argc, char** argv)
    : m_argc(argc)
    , m_argv(argv)
    , m_title(programName(argv))
{
    if (const auto file = DebugLog::namedFile(argumentsOf(argc, argv), m_title))
        m_debugLog.open(*file);
    s_instance = this;
    m_previousQtHandler = qInstallMessageHandler(handleQtMessage);
}

Application::~Application()
{
    m_errorBox.reset();
    m_forms.clear();
    m_gui.reset();
    qInstallMessageHandler(m_previousQtHandler);
    s_instance = nullptr;
}

Application& Application::instance()
{
    if (!s_instance)
        throw std::logic_error("no application object");
    return *s_instance;
}

void Application::handleQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    Application* application = s_instance;
    if (!application)
        return;
    if (application->m_qtWarnings && type != QtDebugMsg && type != QtInfoMsg) {
        *application->m_qtWarnings << message;
        return;
    }
    if (type != QtDebugMsg)
        application->m_debugLog.write(message.toStdString());
    if (application->m_previousQtHandler)
        application->m_previousQtHandler(type, context, message);
}

Application::QtWarningCollector::QtWarningCollector()
    : m_application(instance())
    , m_outer(std::exchange(m_application.m_qtWarnings, &m_warnings))
{
}

Application::QtWarningCollector::~QtWarningCollector()
{
    m_application.m_qtWarnings = m_outer;
}

void Application::initialize()
{
    // The picture is shown pixel for pixel: nothing is scaled for the screen's resolution. Nor
    // are fonts: the layout's sizes are those at the design resolution, 96 dpi, whatever the
    // desktop says (Xft.dpi).
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qputenv("QT_FONT_DPI", "96");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    m_gui = std::make_unique<QApplication>(m_argc, m_argv);
    QApplication::setWindowIcon(
        iconFromPixels(QResource(QStringLiteral(":/icons/autobus.argb")).uncompressedData()));
    // Desktops find the installed entry (its name, its icon) for the windows by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(AUTOBUS_DESKTOP_ENTRY));
    QObject::connect(m_gui.get(), &QGuiApplication::lastWindowClosed, [this] { m_ending = true; });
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
        QCoreApplication::processEvents();
        return 1;
    }
    // The task bar entry shows the program's name; the caption stays the layout's.
    setIconName(*m_mainForm, QString::fromStdString(m_title));
    m_mainForm->show();
    // Without a window manager nothing else gives the window the keyboard.
    m_mainForm->activateWindow();
    QApplication::exec();
    m_ending = true;
    return 0;
}

void Application::handleException(const std::exception& error) noexcept
{
    const std::string message = messageOf(error);
    std::string record = "TApplication.HandleException " + message + "\n";
    const auto* raised = dynamic_cast<const Exception*>(&error);
    const Backtrace trace = raised ? raised->raisedAt() : Backtrace::capture();
    for (const std::string& frame : trace.lines())
        record += "  " + frame + "\n";
    m_debugLog.write(record);

    const QString text = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    QMetaObject::invokeMethod(
        m_gui.get(), [this, text] { showErrorReport(text); }, Qt::QueuedConnection);
}

void Application::showErrorReport(const QString& message)
{
    if (!m_errorBox)
        m_errorBox = std::make_unique<ErrorBox>();
    if (m_errorBox->ask(QString::fromStdString(m_title), errorReportText(message)) == ErrorAnswer::Kill)
        terminate();
}

void Application::terminate()
{
    m_ending = true;
    std::fflush(nullptr);
    std::_Exit(0);
}

} // namespace platform
