// SPDX-License-Identifier: MIT

// A form's window on the Win32 API: a sizeable top-level window whose client area is at the
// layout's place, owned by the application window.

#include "platform/StandardControls.h"
#include "platform/win32/Win32Native.h"

namespace platform {

namespace {

constexpr wchar_t formClass[] = L"AutobusForm";
constexpr DWORD formStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

NativeWindow* nativeOf(HWND window)
{
    return reinterpret_cast<NativeWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// A click of one of the form's buttons, which tells its form by WM_COMMAND.
void buttonClicked(HWND button)
{
    const auto* control = reinterpret_cast<const Control*>(GetWindowLongPtrW(button, GWLP_USERDATA));
    if (const auto* clicked = dynamic_cast<const Button*>(control))
        clicked->clicked();
    invalidateChangedImages();
}

LRESULT CALLBACK formProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    NativeWindow* native = nativeOf(window);
    switch (message) {
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED && lParam != 0)
            buttonClicked(reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_ACTIVATE:
        // The keyboard goes back to the control that had it.
        if (native && LOWORD(wParam) == WA_INACTIVE) {
            if (HWND focused = GetFocus(); focused && IsChild(window, focused))
                native->focus = focused;
        } else if (native && native->focus) {
            SetFocus(native->focus);
            return 0;
        }
        break;
    case WM_SYSCOMMAND:
        // Minimised, the form goes with the application window, whose task bar entry stays.
        // Windows hides the windows of a minimised owner itself; Wine leaves them, so the form
        // hides itself until the application window is restored.
        if ((wParam & 0xFFF0) == SC_MINIMIZE) {
            NativeApplication& running = application();
            ShowWindow(running.applicationWindow, SW_MINIMIZE);
            ShowWindow(window, SW_HIDE);
            running.hiddenWhileMinimised.push_back(window);
            return 0;
        }
        break;
    case WM_DESTROY:
        if (window == application().mainWindow) {
            Application::instance().mainWindowClosed();
            PostQuitMessage(0);
        }
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

void registerFormClass()
{
    static const bool registered = [] {
        registerWindowClass(formClass, formProcedure, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
        return true;
    }();
    (void)registered;
}

// The window's outer box for a client area of that place and size.
RECT frameAround(int left, int top, int width, int height)
{
    RECT box { left, top, left + width, top + height };
    AdjustWindowRectEx(&box, formStyle, FALSE, 0);
    return box;
}

} // namespace

void destroyNative(NativeWindow* native)
{
    if (native->window && IsWindow(native->window))
        DestroyWindow(native->window);
    delete native;
}

namespace toolkit {

NativePtr<NativeWindow> createWindow(const FormDescription& description)
{
    registerFormClass();
    NativePtr<NativeWindow> native(new NativeWindow);
    const picture::Rect& place = description.geometry;
    const RECT frame = frameAround(
        place.left, place.top, static_cast<int>(place.width()), static_cast<int>(place.height()));
    native->window = CreateWindowExW(0, formClass, toUtf16(description.caption).c_str(), formStyle,
        frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top,
        application().applicationWindow, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!native->window)
        throw Exception("The window of " + description.name + " could not be made");
    SetWindowLongPtrW(native->window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(native.get()));
    return native;
}

void setTabOrder(NativeWindow& /*window*/, const std::vector<NativeControl*>& order)
{
    // The dialog manager goes by the windows' order: the tab stops go first, in this one.
    HWND after = HWND_TOP;
    for (const NativeControl* control : order) {
        SetWindowPos(control->window, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        after = control->window;
    }
}

std::string caption(const NativeWindow& window)
{
    return windowText(window.window);
}

picture::Rect geometry(const NativeWindow& window)
{
    RECT client {};
    GetClientRect(window.window, &client);
    POINT corner { 0, 0 };
    ClientToScreen(window.window, &corner);
    return { corner.x, corner.y, corner.x + client.right, corner.y + client.bottom };
}

void setClientSize(NativeWindow& window, int width, int height)
{
    const RECT frame = frameAround(0, 0, width, height);
    SetWindowPos(window.window, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void show(NativeWindow& window)
{
    ShowWindow(window.window, SW_SHOWNORMAL);
    UpdateWindow(window.window);
}

void close(NativeWindow& window)
{
    SendMessageW(window.window, WM_CLOSE, 0, 0);
}

bool isVisible(const NativeWindow& window)
{
    return IsWindowVisible(window.window) != FALSE;
}

} // namespace toolkit

} // namespace platform
