// SPDX-License-Identifier: MIT

// The standard controls on the Win32 API's own: BUTTON, EDIT and STATIC, in the default GUI
// font, labels sized to their captions and edit boxes to their font.

#include "platform/StandardControls.h"
#include "platform/win32/Win32Native.h"

namespace platform {

namespace {

// The height an edit box has beyond its font's: its frame and margins.
constexpr int editFrameHeight = 10;

HWND create(Form& form, const wchar_t* windowClass, DWORD style, DWORD extendedStyle,
    const ControlDescription& description)
{
    const picture::Rect box = description.geometry.value_or(picture::Rect {});
    HWND window = CreateWindowExW(extendedStyle, windowClass, toUtf16(description.text).c_str(),
        WS_CHILD | WS_VISIBLE | style, box.left, box.top, static_cast<int>(box.width()),
        static_cast<int>(box.height()), windowOf(form), nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!window)
        throw Exception("The control " + description.name + " could not be made");
    SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(controlFont()), FALSE);
    return window;
}

// The size of a text in the controls' font.
SIZE textSize(HWND window, const std::wstring& text)
{
    HDC context = GetDC(window);
    const HGDIOBJ previous = SelectObject(context, controlFont());
    SIZE size {};
    GetTextExtentPoint32W(context, text.c_str(), static_cast<int>(text.size()), &size);
    TEXTMETRICW metrics {};
    GetTextMetricsW(context, &metrics);
    size.cy = metrics.tmHeight;
    SelectObject(context, previous);
    ReleaseDC(window, context);
    return size;
}

void resize(HWND window, int width, int height)
{
    SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

NativePtr<NativeControl> placed(HWND window, const ControlDescription& description)
{
    return NativePtr<NativeControl>(new NativeControl { window, description.accessibleDescription });
}

HFONT controlFont()
{
    return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

void destroyNative(NativeControl* native)
{
    if (native->window && IsWindow(native->window))
        DestroyWindow(native->window);
    delete native;
}

Control::Control(const ControlDescription& description, NativePtr<NativeControl> native)
    : Object(description.name)
    , m_native(std::move(native))
{
    SetWindowLongPtrW(m_native->window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

Control::~Control() = default;

picture::Rect Control::geometry() const
{
    RECT box {};
    GetWindowRect(windowOf(*this), &box);
    MapWindowPoints(nullptr, GetParent(windowOf(*this)), reinterpret_cast<POINT*>(&box), 2);
    return { box.left, box.top, box.right, box.bottom };
}

bool Control::isVisible() const
{
    return IsWindowVisible(windowOf(*this)) != FALSE;
}

bool Control::hasFocus() const
{
    return GetFocus() == windowOf(*this);
}

void Control::setFocus()
{
    HWND form = GetParent(windowOf(*this));
    if (auto* native = reinterpret_cast<NativeWindow*>(GetWindowLongPtrW(form, GWLP_USERDATA)))
        native->focus = windowOf(*this);
    SetFocus(windowOf(*this));
}

std::string Control::accessibleName() const
{
    return windowText(windowOf(*this));
}

std::string Control::accessibleDescription() const
{
    return m_native->accessibleDescription;
}

void Control::setAccessibleDescription(const std::string& description)
{
    m_native->accessibleDescription = description;
}

Button::Button(Form& form, const ControlDescription& description)
    : Control(
        description, placed(create(form, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0, description), description))
{
}

std::string Button::text() const
{
    return windowText(windowOf(*this));
}

void Button::click()
{
    SendMessageW(windowOf(*this), BM_CLICK, 0, 0);
}

Edit::Edit(Form& form, const ControlDescription& description)
    : Control(description,
        placed(
            create(form, L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, description), description))
{
    const picture::Rect box = geometry();
    resize(
        windowOf(*this), static_cast<int>(box.width()), textSize(windowOf(*this), L"").cy + editFrameHeight);
}

std::string Edit::text() const
{
    return windowText(windowOf(*this));
}

void Edit::setText(const std::string& text)
{
    SetWindowTextW(windowOf(*this), toUtf16(text).c_str());
}

Label::Label(Form& form, const ControlDescription& description)
    : Control(
        description, placed(create(form, L"STATIC", SS_LEFT | SS_NOPREFIX, 0, description), description))
{
    const SIZE size = textSize(windowOf(*this), toUtf16(description.text));
    resize(windowOf(*this), size.cx, size.cy);
}

std::string Label::text() const
{
    return windowText(windowOf(*this));
}

// A screen reader names an edit box by the label just before it in the windows' order.
void Label::setBuddy(Control& buddy)
{
    HWND before = GetWindow(windowOf(buddy), GW_HWNDPREV);
    SetWindowPos(
        windowOf(*this), before ? before : HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

} // namespace platform
