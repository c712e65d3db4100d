// SPDX-License-Identifier: MIT

// The application object on the Win32 API: the application window, the event loop and the
// message box.

#include "platform/Application.h"
#include "platform/win32/Win32Native.h"
#include "platform/win32/Win32ScreenReaderLibraries.h"

#include <commctrl.h>

namespace platform {

namespace {

NativeApplication* attached = nullptr;

struct ClassIcons {
    HICON icon = nullptr;
    HICON smallIcon = nullptr;
    HCURSOR cursor = nullptr;
};

// Loaded once for all the classes: each load and each system metric asks the window system
// (under Wine, its server). The small icon from the same resource: without one, user32 makes
// one for every class.
const ClassIcons& classIcons()
{
    static const ClassIcons icons = [] {
        const HINSTANCE instance = GetModuleHandleW(nullptr);
        return ClassIcons { LoadIconW(instance, MAKEINTRESOURCEW(1)),
            static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(1), IMAGE_ICON,
                GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_SHARED)),
            LoadCursorW(nullptr, IDC_ARROW) };
    }();
    return icons;
}

constexpr UINT postedMessage = WM_APP + 1;
constexpr wchar_t applicationClass[] = L"AutobusApplication";

// One action a message: an action that opens a modal box lets the next wait for it.
void runPosted(NativeApplication& native)
{
    if (native.posted.empty())
        return;
    auto action = std::move(native.posted.front());
    native.posted.pop_front();
    action();
}

// The task bar's entry: minimising and restoring it take the forms it owns along. The posted
// actions and the timers' ticks arrive here too.
LRESULT CALLBACK applicationProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    NativeApplication& native = application();
    if (message == WM_TIMER)
        return timerTicked(wParam);
    if (message == postedMessage) {
        runPosted(native);
        return 0;
    }
    if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE && !IsIconic(window)) {
        if (native.mainWindow)
            SetActiveWindow(native.mainWindow);
        return 0;
    }
    // Restored, it brings back the forms that minimising hid.
    if (message == WM_SIZE && wParam == SIZE_RESTORED && !native.hiddenWhileMinimised.empty()) {
        for (HWND form : native.hiddenWhileMinimised) {
            if (IsWindow(form))
                ShowWindow(form, SW_SHOW);
        }
        SetActiveWindow(native.hiddenWhileMinimised.front());
        native.hiddenWhileMinimised.clear();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Return and keypad Enter click the focused push button, as Space does; in an edit box they
// do nothing. The dialog manager would send them to a default button the form does not have.
bool isEnterKey(const MSG& message)
{
    return (message.message == WM_KEYDOWN || message.message == WM_CHAR) && message.wParam == VK_RETURN;
}

} // namespace

void registerWindowClass(const wchar_t* name, WNDPROC procedure, HBRUSH background)
{
    WNDCLASSEXW windowClass {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    const ClassIcons& icons = classIcons();
    windowClass.hIcon = icons.icon;
    windowClass.hIconSm = icons.smallIcon;
    windowClass.hCursor = icons.cursor;
    windowClass.hbrBackground = background;
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}

BITMAPINFO topDownBitmap(int width, int height)
{
    BITMAPINFO info {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    return info;
}

void dispatch(MSG& message)
{
    HWND top = GetAncestor(message.hwnd, GA_ROOT);
    if (isEnterKey(message) && top) {
        wchar_t className[16] {};
        GetClassNameW(message.hwnd, className, 16);
        if (message.message == WM_KEYDOWN && lstrcmpiW(className, L"Button") == 0)
            SendMessageW(message.hwnd, BM_CLICK, 0, 0);
        return;
    }
    if (top && IsDialogMessageW(top, &message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
    invalidateChangedImages();
}

NativeApplication& application()
{
    return *attached;
}

void destroyNative(NativeApplication* native)
{
    if (native->applicationWindow)
        DestroyWindow(native->applicationWindow);
    if (native->font)
        DeleteObject(native->font);
    if (native->comInitialized)
        screenReaderLibraries()->coUninitialize();
    attached = nullptr;
    delete native;
}

namespace toolkit {

NativePtr<NativeApplication> attach(int& /*argc*/, char** /*argv*/)
{
    NativePtr<NativeApplication> native(new NativeApplication);
    attached = native.get();
    return native;
}

void initialize(NativeApplication& application, const std::string& title)
{
    const INITCOMMONCONTROLSEX controls { sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES };
    InitCommonControlsEx(&controls);
    application.font = makeControlFont();
    registerWindowClass(applicationClass, applicationProcedure);
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    application.applicationWindow = CreateWindowExW(0, applicationClass, toUtf16(title).c_str(),
        WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
}

void runEventLoop(NativeApplication& application, NativeWindow& mainWindow)
{
    application.mainWindow = mainWindow.window;
    // The form first, activated as it shows; the task bar's entry follows it.
    show(mainWindow);
    ShowWindow(application.applicationWindow, SW_SHOWNOACTIVATE);
    SetForegroundWindow(mainWindow.window);
    MSG message {};
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        dispatch(message);
}

void processPendingEvents(NativeApplication& /*application*/)
{
    invalidateChangedImages();
    MSG message {};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT)
            break;
        dispatch(message);
    }
}

void post(NativeApplication& application, std::function<void()> action)
{
    application.posted.push_back(std::move(action));
    PostMessageW(application.applicationWindow, postedMessage, 0, 0);
}

void askErrorBox(NativeApplication& /*application*/, NativeWindow* mainWindow, const std::string& title,
    const ErrorBoxText& text, const std::function<void(ErrorAnswer)>& answered)
{
    HWND owner = mainWindow ? mainWindow->window : nullptr;
    const int answer = MessageBoxW(owner, toUtf16(text.shown).c_str(), toUtf16(title).c_str(),
        MB_ICONERROR | MB_OKCANCEL | MB_DEFBUTTON1 | MB_APPLMODAL);
    answered(answer == IDOK ? ErrorAnswer::Ignore : ErrorAnswer::Kill);
}

} // namespace toolkit

} // namespace platform
