// SPDX-License-Identifier: MIT

// The standard controls on the Win32 API's own: BUTTON, EDIT and STATIC, in the default GUI
// font at 96 dpi, labels sized to their captions and edit boxes to their font.

#include "platform/StandardControls.h"
#include "platform/win32/Win32Native.h"

#include <utility>

namespace platform {

namespace {

// The height an edit box has beyond its font's: its frame and margins.
constexpr int editFrameHeight = 10;

HWND create(NativeWindow& form, const wchar_t* windowClass, DWORD style, DWORD extendedStyle,
    const ControlDescription& description, const picture::Rect& box)
{
    HWND window = CreateWindowExW(extendedStyle, windowClass, toUtf16(description.text).c_str(),
        WS_CHILD | WS_VISIBLE | style, box.left, box.top, static_cast<int>(box.width()),
        static_cast<int>(box.height()), form.window, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!window)
        throw Exception("The control " + description.name + " could not be made");
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(controlFont()), FALSE);
    return window;
}

// The size of a text in the controls' font on the screen, measured before the control is made,
// so that it is made at its size.
SIZE textSize(const std::wstring& text)
{
    HDC context = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(context, controlFont());
    SIZE size {};
    GetTextExtentPoint32W(context, text.c_str(), static_cast<int>(text.size()), &size);
    TEXTMETRICW metrics {};
    GetTextMetricsW(context, &metrics);
    size.cy = metrics.tmHeight;
    SelectObject(context, previous);
    ReleaseDC(nullptr, context);
    return size;
}

// The layout's place of the control, at that size.
picture::Rect placeOf(const ControlDescription& description, LONG width, LONG height)
{
    const picture::Rect box = description.geometry.value_or(picture::Rect {});
    return { box.left, box.top, box.left + width, box.top + height };
}

} // namespace

NativePtr<NativeControl> placed(HWND window, Control& control)
{
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&control));
    return NativePtr<NativeControl>(new NativeControl { window });
}

// The system makes the default GUI font for the screen's resolution; the controls take it at
// its size at 96 dpi, as the layout was made for, so that the window is the same on every screen.
HFONT makeControlFont()
{
    LOGFONTW font {};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
    HDC screen = GetDC(nullptr);
    font.lfHeight = MulDiv(font.lfHeight, 96, GetDeviceCaps(screen, LOGPIXELSY));
    ReleaseDC(nullptr, screen);
    return CreateFontIndirectW(&font);
}

HFONT controlFont()
{
    return application().font;
}

void destroyNative(NativeControl* native)
{
    if (native->window && IsWindow(native->window))
        DestroyWindow(native->window);
    delete native;
}

namespace toolkit {

NativePtr<NativeControl> createButton(
    NativeWindow& form, const ControlDescription& description, Button& button)
{
    return placed(create(form, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0, description,
                      description.geometry.value_or(picture::Rect {})),
        button);
}

NativePtr<NativeControl> createEdit(NativeWindow& form, const ControlDescription& description, Control& edit)
{
    // As wide as the layout says, as high as its font and frame.
    const picture::Rect box = description.geometry.value_or(picture::Rect {});
    const picture::Rect sized
        = placeOf(description, static_cast<LONG>(box.width()), textSize(L"").cy + editFrameHeight);
    return placed(
        create(form, L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, description, sized), edit);
}

NativePtr<NativeControl> createLabel(
    NativeWindow& form, const ControlDescription& description, Control& label)
{
    const SIZE size = textSize(toUtf16(description.text));
    return placed(create(form, L"STATIC", SS_LEFT | SS_NOPREFIX, 0, description,
                      placeOf(description, size.cx, size.cy)),
        label);
}

picture::Rect geometry(const NativeControl& control)
{
    RECT box {};
    GetWindowRect(control.window, &box);
    MapWindowPoints(nullptr, GetParent(control.window), reinterpret_cast<POINT*>(&box), 2);
    return { box.left, box.top, box.right, box.bottom };
}

bool isVisible(const NativeControl& control)
{
    return IsWindowVisible(control.window) != FALSE;
}

bool hasFocus(const NativeControl& control)
{
    return GetFocus() == control.window;
}

void setFocus(NativeControl& control)
{
    HWND form = GetParent(control.window);
    if (auto* native = reinterpret_cast<NativeWindow*>(GetWindowLongPtrW(form, GWLP_USERDATA)))
        native->focus = control.window;
    // A hidden form gives the control the keyboard when it is activated (WM_ACTIVATE): focused
    // now, the form would be activated before it shows, and the input method started with it.
    if (IsWindowVisible(form))
        SetFocus(control.window);
}

std::string text(const NativeControl& control)
{
    return windowText(control.window);
}

void setText(NativeControl& control, const std::string& text)
{
    SetWindowTextW(control.window, toUtf16(text).c_str());
}

// The window text: a button's and a label's caption; the image's is its name.
std::string accessibleName(const NativeControl& control)
{
    return windowText(control.window);
}

// Told once, from the event loop, that the description has changed: a screen reader asks the
// control then for the one the handler left.
void tellAccessibleDescription(NativeControl& control, const std::string& /*description*/)
{
    if (std::exchange(control.descriptionChangeToTell, true))
        return;
    const auto* owner = reinterpret_cast<const Control*>(GetWindowLongPtrW(control.window, GWLP_USERDATA));
    post(application(), [window = control.window, owner] {
        // The control may have gone in the meantime, its window with it.
        if (!IsWindow(window)
            || reinterpret_cast<const Control*>(GetWindowLongPtrW(window, GWLP_USERDATA)) != owner)
            return;
        owner->native().descriptionChangeToTell = false;
        NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, window, OBJID_CLIENT, CHILDID_SELF);
    });
}

void click(NativeControl& button)
{
    SendMessageW(button.window, BM_CLICK, 0, 0);
}

// A screen reader names an edit box by the label just before it in the windows' order.
void setBuddy(NativeControl& label, NativeControl& buddy)
{
    HWND before = GetWindow(buddy.window, GW_HWNDPREV);
    SetWindowPos(
        label.window, before ? before : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

} // namespace toolkit

} // namespace platform
