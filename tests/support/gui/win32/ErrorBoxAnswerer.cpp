// SPDX-License-Identifier: MIT

#include "tests/support/gui/ErrorBoxAnswerer.h"

#include "platform/Application.h"
#include "platform/win32/Win32Native.h"
#include "tests/support/gui/Person.h"

#include <map>

// A thread timer, whose WM_TIMER the message box's own loop dispatches too.
struct ErrorBoxAnswerer::Watch {
    UINT_PTR timer = 0;
};

namespace {

// A timer callback is given only the timer's id, so this map leads from the id back to the object
// that set it.
std::map<UINT_PTR, ErrorBoxAnswerer*>& watching()
{
    static std::map<UINT_PTR, ErrorBoxAnswerer*> byTimer;
    return byTimer;
}

// Called for each top-level window of the thread: TRUE goes on to the next, FALSE stops at the
// first visible window of the system's dialog class. When none fits, the caller's handle stays
// null.
BOOL CALLBACK findBox(HWND window, LPARAM found)
{
    wchar_t className[16] {};
    GetClassNameW(window, className, 16);
    if (lstrcmpW(className, L"#32770") != 0 || !IsWindowVisible(window))
        return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    return FALSE;
}

// The error report's box: the thread's message box whose title is the program's.
HWND openBox()
{
    HWND box = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), findBox, reinterpret_cast<LPARAM>(&box));
    // Only the first visible dialog is looked at; if its title is another one, the answer is null.
    if (box && platform::windowText(box) != platform::Application::instance().title())
        return nullptr;
    return box;
}

// Control id 0 stands for no button and any id besides OK and Cancel is Other.
SeenErrorBox::Button buttonOf(int id)
{
    switch (id) {
    case IDOK:
        return SeenErrorBox::Button::Ok;
    case IDCANCEL:
        return SeenErrorBox::Button::Cancel;
    case 0:
        return SeenErrorBox::Button::None;
    default:
        return SeenErrorBox::Button::Other;
    }
}

// Walks the direct children of the box and tells them apart by window class. Icon and text are
// both Static controls, so the style decides which is which; without that test the icon's own
// window text could replace the message.
SeenErrorBox seenIn(HWND box)
{
    SeenErrorBox seen;
    seen.title = platform::windowText(box);
    // System icons are shared, so loading the icon again gives the same handle and comparing
    // handles is enough.
    const HICON errorIcon = LoadIconW(nullptr, IDI_ERROR);
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t className[16] {};
        GetClassNameW(child, className, 16);
        const LONG style = GetWindowLongW(child, GWL_STYLE);
        if (lstrcmpiW(className, L"Button") == 0)
            seen.buttons.push_back(buttonOf(GetDlgCtrlID(child)));
        else if (lstrcmpiW(className, L"Static") == 0 && (style & SS_TYPEMASK) == SS_ICON)
            seen.errorIcon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0)) == errorIcon;
        else if (lstrcmpiW(className, L"Static") == 0)
            seen.text = platform::windowText(child);
    }
    // The answer packs two values: the high word says whether there is a default button, the low
    // word holds its id.
    const LRESULT defaultId = SendMessageW(box, DM_GETDEFID, 0, 0);
    if (HIWORD(defaultId) == DC_HASDEFID)
        seen.defaultButton = buttonOf(LOWORD(defaultId));
    if (HWND focused = GetFocus(); focused && GetParent(focused) == box)
        seen.focusedButton = buttonOf(GetDlgCtrlID(focused));
    return seen;
}

void CALLBACK pollTimer(HWND /*window*/, UINT /*message*/, UINT_PTR id, DWORD /*time*/)
{
    const auto found = watching().find(id);
    if (found != watching().end())
        found->second->poll();
}

} // namespace

ErrorBoxAnswerer::ErrorBoxAnswerer(Reply reply, std::function<bool()> answerWhen)
    : m_reply(reply)
    , m_answerWhen(std::move(answerWhen))
    , m_watch(std::make_unique<Watch>())
{
    // Without a window the system ignores the id passed in and returns a new one, which becomes
    // the key in the map.
    m_watch->timer = SetTimer(nullptr, 0, 5, pollTimer);
    watching()[m_watch->timer] = this;
}

ErrorBoxAnswerer::~ErrorBoxAnswerer()
{
    KillTimer(nullptr, m_watch->timer);
    // KillTimer leaves a WM_TIMER that is already queued where it is. With the entry gone,
    // pollTimer() finds nothing for it and does not touch the destroyed object.
    watching().erase(m_watch->timer);
}

bool ErrorBoxAnswerer::waitUntilAnswered(int milliseconds)
{
    return person::waitFor([this] { return m_answered; }, milliseconds);
}

bool ErrorBoxAnswerer::boxHasTheKeyboard()
{
    HWND box = openBox();
    return box && GetActiveWindow() == box;
}

void ErrorBoxAnswerer::poll()
{
    HWND box = openBox();
    if (m_answered || !box || !m_answerWhen())
        return;
    // Read and marked as answered before the reply, since a sent click can close the box before
    // SendMessageW returns.
    m_seen = seenIn(box);
    m_answered = true;
    KillTimer(nullptr, m_watch->timer);
    switch (m_reply) {
    case Reply::Ok:
        SendMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
        break;
    case Reply::Cancel:
        SendMessageW(GetDlgItem(box, IDCANCEL), BM_CLICK, 0, 0);
        break;
    case Reply::Escape:
        // Posted, not sent: the dialog handling that turns Escape into Cancel works on messages
        // the box's loop takes from the queue. The key goes to the focused control, or to the box
        // if none has the focus.
        PostMessageW(GetFocus() ? GetFocus() : box, WM_KEYDOWN, VK_ESCAPE, 1);
        break;
    case Reply::CloseButton:
        // This is the command the title bar's close button gives; being posted, it is carried out
        // after this method has returned.
        PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    }
}
