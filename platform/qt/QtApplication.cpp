// SPDX-License-Identifier: MIT

// The application object on Qt: the GUI, its event loop and its message box.

#include "platform/Application.h"
#include "platform/ProgramName.h"
#include "platform/qt/AccessibleInterfaces.h"
#include "platform/qt/DestroyedFromOutside.h"
#include "platform/qt/GuiStartFailure.h"
#include "platform/qt/IconName.h"
#include "platform/qt/QtNative.h"
#include "platform/qt/SessionBus.h"
#include "platform/qt/WindowIcon.h"

#include <QResource>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

// When no GUI platform starts, Qt aborts with advice for another problem ("Reinstalling the
// application may fix this problem"). The program says what failed instead, in one line on
// standard error and in the debug log, and ends with exit code 1.
[[noreturn]] void endWithoutGui(Application& application)
{
    const std::string line = application.title() + ": " + application.native().guiStartFailure;
    application.debugLog().write(line);
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(nullptr);
    std::_Exit(1);
}

// Qt's own warnings are the platform's diagnostic lines: they go to the debug log too.
void handleQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    Application& application = Application::instance();
    if (type == QtFatalMsg && !application.native().guiStartFailure.empty())
        endWithoutGui(application);
    if (type != QtDebugMsg)
        application.debugLog().write(message.toStdString());
    if (const QtMessageHandler previous = application.native().previousHandler)
        previous(type, context, message);
}

} // namespace

void Application::attachToolkit(int& argc, char** argv)
{
    m_native.reset(new Native { argc, argv, nullptr, {}, {}, {} });
    m_native->previousHandler = qInstallMessageHandler(handleQtMessage);
}

void destroyNative(Application::Native* native)
{
    delete native;
}

Application::~Application()
{
    m_native->errorBox.reset();
    m_forms.clear();
    m_native->gui.reset();
    qInstallMessageHandler(m_native->previousHandler);
    s_instance = nullptr;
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
    // Before anything of Qt's asks the bus; the window is to show within a few seconds.
    if (const std::string fault = keepQtFromWaitingOnTheSessionBus(std::chrono::seconds(2)); !fault.empty())
        qWarning("%s", fault.c_str());
    // Read before Qt takes its own arguments out of the command line.
    m_native->guiStartFailure = guiStartFailure(programArguments(m_native->argc, m_native->argv),
        std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"));
    m_native->gui = std::make_unique<QApplication>(m_native->argc, m_native->argv);
    m_native->guiStartFailure.clear();
    installAccessibleInterfaces();
    QApplication::setWindowIcon(
        iconFromPixels(QResource(QStringLiteral(":/icons/autobus.argb")).uncompressedData()));
    // Desktops find the installed entry (its name, its icon) for the windows by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(AUTOBUS_DESKTOP_ENTRY));
    QObject::connect(m_native->gui.get(), &QGuiApplication::lastWindowClosed, [this] { m_ending = true; });
}

int Application::runEventLoop(Form& mainForm)
{
    QWidget& window = windowOf(mainForm);
    // The task bar entry shows the program's name; the caption stays the layout's.
    setIconName(window, toQString(m_title));
    window.show();
    // Without a window manager nothing else gives the window the keyboard.
    window.activateWindow();
    // The end of the window, as closing it would be; an error box open then goes too.
    whenDestroyedFromOutside(window, [] { QCoreApplication::quit(); });
    QApplication::exec();
    return 0;
}

void Application::processPendingEvents()
{
    QCoreApplication::processEvents();
}

void Application::post(std::function<void()> action)
{
    QMetaObject::invokeMethod(m_native->gui.get(), std::move(action), Qt::QueuedConnection);
}

ErrorAnswer Application::askErrorBox(const std::string& title, const std::string& text)
{
    if (!m_native->errorBox)
        m_native->errorBox = std::make_unique<ErrorBox>();
    const QWidget* mainWindow = m_mainForm ? &windowOf(*m_mainForm) : nullptr;
    return m_native->errorBox->ask(toQString(title), toQString(text), mainWindow);
}

} // namespace platform
