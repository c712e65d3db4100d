// SPDX-License-Identifier: MIT

#pragma once

#include "platform/Application.h"
#include "platform/Control.h"
#include "platform/Form.h"
#include "platform/Timer.h"
#include "platform/Toolkit.h"

#include <windows.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

// What the neutral platform classes hold of the Win32 API, for the Win32 toolkit's files and
// its tests.
namespace platform {

struct NativeControl {
    HWND window = nullptr; // a child of the form's window, which destroys it
    // A new description that a screen reader is still to be told of, from the event loop.
    bool descriptionChangeToTell = false;
};

struct NativeWindow {
    HWND window = nullptr;
    // The control to give the keyboard when the window is next activated.
    HWND focus = nullptr;
};

struct NativeTimer {
    const Timer& owner;
    UINT_PTR id = 0;
};

struct NativeApplication {
    // The application window: it carries the title, which the task bar shows, and owns the
    // forms, which keep their captions; posted actions and the timers' ticks arrive there.
    HWND applicationWindow = nullptr;
    std::deque<std::function<void()>> posted;
    HFONT font = nullptr; // the controls' font
    // COM on this thread, from the first object handed to a screen reader.
    bool comInitialized = false;
    HWND mainWindow = nullptr;
    // The forms minimising hid, shown again when the application window is restored.
    std::vector<HWND> hiddenWhileMinimised;
    // The image windows whose pictures a handler has changed, not yet told.
    std::vector<HWND> changedImages;
};

// The application's state, for the window procedures: from attach() until it is released.
NativeApplication& application();

inline HWND windowOf(const Control& control)
{
    return control.native().window;
}

inline HWND windowOf(const Form& form)
{
    return form.native().window;
}

std::wstring toUtf16(const std::string& utf8);
std::string toUtf8(const std::wstring& utf16);
std::string windowText(HWND window);

// The control's window, which tells the procedures of its form and its own of the control.
NativePtr<NativeControl> placed(HWND window, Control& control);

// The answer to the image window's WM_GETOBJECT: its object for a screen reader, a graphic
// described by the image's description; 0 for any object but its client area's.
LRESULT accessibleImage(HWND window, WPARAM flags, LPARAM objectId);

// Registers a window class of the program's, with its icon and the arrow cursor; a
// background brush of zero leaves the painting of the background to the window.
void registerWindowClass(const wchar_t* name, WNDPROC procedure, HBRUSH background = nullptr);

// How a bitmap's words are given to the API: a 32-bit DIB, top row first.
BITMAPINFO topDownBitmap(int width, int height);

// The font of every control, the default GUI font at its size at 96 dpi, whatever the screen's
// resolution: made once for the application, which deletes it.
HFONT makeControlFont();
HFONT controlFont();

// Handles one message as the event loop does: the keys of the dialog manager (Tab, Return,
// Space), then the window's own handling.
void dispatch(MSG& message);

// Runs every timer's tick through the window that holds the timers.
LRESULT timerTicked(UINT_PTR id);
// Tells each image window changed since of its boxes to repaint: once the handler that drew has
// returned, one box for the shapes that the picture's repaint boxes join.
void invalidateChangedImages();

} // namespace platform
