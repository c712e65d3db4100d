// SPDX-License-Identifier: MIT

// The application object on Qt: the GUI, its event loop and its message box.

#include "platform/Application.h"
#include "platform/ProgramName.h"
#include "platform/qt/AccessibleInterfaces.h"
#include "platform/qt/DestroyedFromOutside.h"
#include "platform/qt/GuiResources.h"
#include "platform/qt/GuiStartFailure.h"
#include "platform/qt/IconName.h"
#include "platform/qt/QtNative.h"
#include "platform/qt/ScreenDepth.h"
#include "platform/qt/SessionBus.h"
#include "platform/qt/WindowIcon.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QResource>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace platform {

namespace {

// The application's state for Qt's message handler, from attach() until it is released.
NativeApplication* attached = nullptr;

// When no GUI platform starts, Qt aborts with advice for another problem ("Reinstalling the
// application may fix this problem"). The program says what failed instead, in one line on
// standard error and in the debug log, and ends with exit code 1.
[[noreturn]] void endWithoutGui(Application& application)
{
    // The failure may quote the environment (a display's name): one line, whatever it holds.
    const std::string line = DebugLog::escaped(application.title() + ": " + attached->guiStartFailure);
    application.debugLog().write(line);
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(nullptr);
    std::_Exit(1);
}

// Qt's own warnings are the platform's diagnostic lines: they go to the debug log too. When the
// Wayland compositor goes away, Qt's event thread and the GUI thread report it at once: one
// waits here until the other's message is out, and then drops its own.
void handleQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Recursive: a message that Qt gives while this one is handled is no deadlock.
    static std::recursive_mutex reporting;
    const std::lock_guard turn(reporting);
    Application& application = Application::instance();
    if (type == QtFatalMsg && !attached->guiStartFailure.empty())
        endWithoutGui(application);
    const std::string text = message.toStdString();
    if (application.debugLog().repeatsAnotherThread(text))
        return;
    if (type != QtDebugMsg)
        application.debugLog().write(DebugLog::escaped(text));
    if (const QtMessageHandler previous = attached->previousHandler)
        previous(type, context, message);
}

} // namespace

void destroyNative(NativeApplication* native)
{
    native->errorBox.reset();
    native->gui.reset();
    qInstallMessageHandler(native->previousHandler);
    attached = nullptr;
    delete native;
}

namespace toolkit {

NativePtr<NativeApplication> attach(int& argc, char** argv)
{
    NativePtr<NativeApplication> native(new NativeApplication { argc, argv, {}, nullptr, {}, {}, {} });
    attached = native.get();
    native->previousHandler = qInstallMessageHandler(handleQtMessage);
    return native;
}

void initialize(NativeApplication& application, const std::string& title)
{
    application.title = title;
    // Short of threads, Qt waits for ever on one it could not start; short of descriptors it
    // aborts, and short of memory it blames the display. The program says what is short first.
    application.guiStartFailure = guiResourceShortage();
    if (!application.guiStartFailure.empty())
        endWithoutGui(Application::instance());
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
    application.guiStartFailure = guiStartFailure(programArguments(application.argc, application.argv),
        std::getenv("QT_QPA_PLATFORM"), std::getenv("DISPLAY"));
    application.gui = std::make_unique<QApplication>(application.argc, application.argv);
    // Qt opens a screen it cannot paint on as any other; the program refuses it here, before a
    // black window or a crash.
    application.guiStartFailure = screenDepthFault();
    if (!application.guiStartFailure.empty())
        endWithoutGui(Application::instance());
    // Qt's own texts, such as an edit box's menu, in the user's language; the program's own
    // words stay as they are. Without Qt's catalogue for it, they stay English.
    auto* qtTexts = new QTranslator(application.gui.get());
    if (qtTexts->load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
    installAccessibleInterfaces();
    QApplication::setWindowIcon(
        iconFromPixels(QResource(QStringLiteral(":/icons/autobus.argb")).uncompressedData()));
    // Desktops find the installed entry (its name, its icon) for the windows by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(AUTOBUS_DESKTOP_ENTRY));
    QObject::connect(application.gui.get(), &QGuiApplication::lastWindowClosed,
        [] { Application::instance().mainWindowClosed(); });
}

void runEventLoop(NativeApplication& application, NativeWindow& mainWindow)
{
    QWidget& window = *mainWindow.window;
    // The task bar entry shows the program's name; the caption stays the layout's.
    setIconName(window, toQString(application.title));
    window.show();
    // Without a window manager nothing else gives the window the keyboard.
    window.activateWindow();
    // The end of the window, as closing it would be; an error box open then goes too.
    whenDestroyedFromOutside(window, [] { QCoreApplication::quit(); });
    QApplication::exec();
}

void processPendingEvents(NativeApplication& /*application*/)
{
    QCoreApplication::processEvents();
}

void post(NativeApplication& application, std::function<void()> action)
{
    QMetaObject::invokeMethod(application.gui.get(), std::move(action), Qt::QueuedConnection);
}

void askErrorBox(NativeApplication& application, NativeWindow* mainWindow, const std::string& title,
    const ErrorBoxText& text, const std::function<void(ErrorAnswer)>& answered)
{
    if (!application.errorBox)
        application.errorBox = std::make_unique<ErrorBox>();
    answered(application.errorBox->ask(toQString(title), toQString(text.text), toQString(text.shown),
        mainWindow ? mainWindow->window.get() : nullptr));
}

} // namespace toolkit

} // namespace platform
