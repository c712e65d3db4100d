// SPDX-License-Identifier: MIT

#include "tests/support/gui/Person.h"

#include "platform/win32/Win32Native.h"

#include <chrono>
#include <map>

namespace person {

namespace {

// Actions become window messages, sent directly to the control or passed through the platform's
// own dispatch, and all waiting comes down to processEvents() in a loop with a deadline. Delayed
// actions sit in a map under their timer's id until the timer fires. Pictures are copied from the
// window's device context after pending painting is done. Repaints are recorded by a window
// procedure put in front of the control's own.
UINT virtualKey(Key key)
{
    switch (key) {
    case Key::Tab:
    case Key::Backtab:
        return VK_TAB;
    case Key::Return:
    case Key::KeypadEnter:
        return VK_RETURN;
    case Key::Space:
        return VK_SPACE;
    case Key::Escape:
        return VK_ESCAPE;
    }
    return 0;
}

// The thread's view of Shift, which the dialog manager asks for Shift+Tab.
void holdShift(bool held)
{
    // The whole table is read first, so that writing it back changes Shift alone. The high bit,
    // 0x80, marks a key as down.
    BYTE keys[256] {};
    GetKeyboardState(keys);
    keys[VK_SHIFT] = held ? 0x80 : 0;
    SetKeyboardState(keys);
}

std::map<UINT_PTR, std::function<void()>>& waiting()
{
    static std::map<UINT_PTR, std::function<void()>> actions;
    return actions;
}

void CALLBACK runLater(HWND /*window*/, UINT /*message*/, UINT_PTR id, DWORD /*time*/)
{
    // A timer set with SetTimer repeats until it is killed; this makes it fire once.
    KillTimer(nullptr, id);
    const auto found = waiting().find(id);
    if (found == waiting().end())
        return;
    // The action is moved out and its entry erased before it runs, because it may call later() or
    // run an event loop of its own, and either can change the map.
    const std::function<void()> action = std::move(found->second);
    waiting().erase(found);
    action();
}

// The window's client area as the screen shows it, in the picture's colours.
picture::Bitmap grab(HWND window)
{
    RECT client {};
    GetClientRect(window, &client);
    // A window with an empty client area still gives a 1 by 1 picture, as a bitmap section cannot
    // have a side of zero.
    const int width = std::max<LONG>(client.right, 1);
    const int height = std::max<LONG>(client.bottom, 1);
    HDC screen = GetDC(window);
    HDC memory = CreateCompatibleDC(screen);
    const BITMAPINFO info = platform::topDownBitmap(width, height);
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    const HGDIOBJ previous = SelectObject(memory, section);
    BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    // GDI may hold drawing back in a batch; it must be finished before the bits are read directly
    // through the pointer.
    GdiFlush();
    picture::Bitmap bitmap
        = picture::Bitmap::fromWords(static_cast<const std::uint32_t*>(bits), width, height, width);
    // A bitmap cannot be deleted while it is selected into a device context, so the previous one
    // goes back first.
    SelectObject(memory, previous);
    DeleteObject(section);
    DeleteDC(memory);
    ReleaseDC(window, screen);
    return bitmap;
}

} // namespace

void type(platform::Edit& edit, std::string_view utf8)
{
    HWND window = platform::windowOf(edit);
    edit.setFocus();
    // Each UTF-16 unit is one WM_CHAR, so a character beyond U+FFFF takes two. Sending skips the
    // queue, and the text has been handled when the loop ends.
    for (const wchar_t unit : platform::toUtf16(std::string(utf8)))
        SendMessageW(window, WM_CHAR, unit, 1);
}

void clear(platform::Edit& edit)
{
    edit.setText("");
}

void click(platform::Control& control)
{
    HWND window = platform::windowOf(control);
    const picture::Rect box = control.geometry();
    // Mouse messages carry coordinates relative to the control itself, so its position plays no
    // part: a control of 80 by 24 is clicked at (40, 12).
    const LPARAM centre = MAKELPARAM(box.width() / 2, box.height() / 2);
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, centre);
    SendMessageW(window, WM_LBUTTONUP, 0, centre);
}

void press(platform::Control& control, Key key)
{
    HWND window = platform::windowOf(control);
    const UINT code = virtualKey(key);
    // The keypad's Enter is the extended Return.
    const LPARAM extended = key == Key::KeypadEnter ? (1 << 24) : 0;
    // Shift is held only around the two messages and let go at the end, so it does not colour
    // later keys.
    holdShift(key == Key::Backtab);
    // Handed to the event loop's own handling at once, as the key would reach it, with what
    // waits in the queue left waiting.
    MSG down { window, WM_KEYDOWN, code, 1 | extended, 0, {} };
    platform::dispatch(down);
    // A key release has bits 30 and 31 set, for a key that was down and is now going up. A plain
    // key gives 0xC0000001 in the low 32 bits, the keypad's Enter 0xC1000001.
    MSG up { window, WM_KEYUP, code, static_cast<LPARAM>(1 | extended | (1U << 30) | (1U << 31)), 0, {} };
    platform::dispatch(up);
    holdShift(false);
}

bool waitFor(const std::function<bool()>& condition, int milliseconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        // Messages are handled before the condition is asked and the deadline comes last, so even
        // a wait of 0 ms gets one full pass.
        processEvents();
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        // Sleeps until a message arrives, but for 10 ms at most, so that a condition which changes
        // without a message is noticed too.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

void wait(int milliseconds)
{
    // The condition never holds, so the loop runs for the whole time.
    waitFor([] { return false; }, milliseconds);
}

void processEvents()
{
    // What a handler the test ran itself has drawn, as the event loop would after it.
    platform::invalidateChangedImages();
    MSG message {};
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // The quit message has been taken off the queue here; posting it again leaves it for
            // the loop it was meant for.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        platform::dispatch(message);
    }
}

void later(int milliseconds, std::function<void()> action)
{
    // The timer can only fire when this thread dispatches messages, so the action is stored in
    // time even with a delay of 0.
    const UINT_PTR id = SetTimer(nullptr, 0, static_cast<UINT>(milliseconds), runLater);
    waiting()[id] = std::move(action);
}

bool showActive(platform::Form& form)
{
    HWND window = platform::windowOf(form);
    form.show();
    SetForegroundWindow(window);
    SetActiveWindow(window);
    // The system may refuse to bring a window to the foreground, so the wait asks for the active
    // window of this thread.
    return waitFor([window] { return GetActiveWindow() == window; });
}

picture::Bitmap shown(const platform::Control& control)
{
    // Carries out a pending WM_PAINT at once; without it the copy could show the pixels from
    // before the last change.
    UpdateWindow(platform::windowOf(control));
    return grab(platform::windowOf(control));
}

picture::Bitmap screenOf(const platform::Form& form)
{
    UpdateWindow(platform::windowOf(form));
    return grab(platform::windowOf(form));
}

picture::Color windowBackground(const platform::Form& /*form*/)
{
    // COLORREF is 0x00BBGGRR, as the picture's colours.
    return GetSysColor(COLOR_BTNFACE);
}

bool hasScrollBars(const platform::Form& form)
{
    return (GetWindowLongW(platform::windowOf(form), GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL)) != 0;
}

// The window's procedure, with the update region of each WM_PAINT collected first.
struct RepaintWatch::Native {
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_PAINT) {
            HRGN update = CreateRectRgn(0, 0, 0, 0);
            // The region has to be read before the original procedure runs, since painting
            // validates the window and empties it.
            GetUpdateRgn(window, update, FALSE);
            CombineRgn(watching->repainted, watching->repainted, update, RGN_OR);
            DeleteObject(update);
        }
        // Every message, WM_PAINT included, still reaches the control's own procedure, so its
        // behaviour stays the same.
        return CallWindowProcW(watching->original, window, message, wParam, lParam);
    }

    // A window procedure gets no pointer to an object, so the current watch is kept here; only one
    // may be in use at a time.
    static inline Native* watching = nullptr;
    HWND window = nullptr;
    WNDPROC original = nullptr;
    HRGN repainted = CreateRectRgn(0, 0, 0, 0);
};

RepaintWatch::RepaintWatch(const platform::Control& control)
    : m_native(std::make_unique<Native>())
{
    m_native->window = platform::windowOf(control);
    // Set before the procedure is installed, which uses the pointer without a check.
    Native::watching = m_native.get();
    m_native->original = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(m_native->window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Native::procedure)));
}

RepaintWatch::~RepaintWatch()
{
    // The control gets its own procedure back before the region and the pointer that the watching
    // one uses are gone.
    SetWindowLongPtrW(m_native->window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_native->original));
    DeleteObject(m_native->repainted);
    Native::watching = nullptr;
}

bool RepaintWatch::any() const
{
    RECT box {};
    return GetRgnBox(m_native->repainted, &box) != NULLREGION;
}

bool RepaintWatch::repainted(int x, int y) const
{
    return PtInRegion(m_native->repainted, x, y) != FALSE;
}

bool RepaintWatch::onlyWithin(const std::vector<picture::Rect>& boxes) const
{
    HRGN beyond = CreateRectRgn(0, 0, 0, 0);
    // Works on a copy, so the record stays whole for further questions.
    CombineRgn(beyond, m_native->repainted, nullptr, RGN_COPY);
    for (const picture::Rect& box : boxes) {
        // The right and bottom edges are outside the region: left 0 and right 5 cover columns 0 to
        // 4.
        HRGN inside = CreateRectRgn(box.left, box.top, box.right, box.bottom);
        CombineRgn(beyond, beyond, inside, RGN_DIFF);
        DeleteObject(inside);
    }
    RECT left {};
    // Nothing left after the cuts means that every repainted pixel lay in some box; this also
    // holds when nothing was repainted.
    const bool empty = GetRgnBox(beyond, &left) == NULLREGION;
    DeleteObject(beyond);
    return empty;
}

} // namespace person
