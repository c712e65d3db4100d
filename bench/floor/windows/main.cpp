// SPDX-License-Identifier: MIT

// The Windows floor for the program's start-up and tick cost: the least Win32 program with the
// same window, native controls and picture, on user32, gdi32 and kernel32 alone (beside the C
// runtime, and advapi32 for the stack protector's random guard, as the program has them).
// bench/floor-compare runs both under Wine.
#include "bench/floor/windows/FloorPicture.h"

namespace {

constexpr wchar_t formClass[] = L"FloorForm";
constexpr DWORD formStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr int autobusId = 1;

// What the form's procedure needs: the picture the Autobus button starts, and the control
// to give the keyboard back to when the window is activated again.
struct Form {
    FloorPicture* picture = nullptr;
    HWND focus = nullptr;
};

Form& formOf(HWND window)
{
    static Form none;
    auto* form = reinterpret_cast<Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return form ? *form : none;
}

LRESULT CALLBACK formProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    Form& form = formOf(window);
    switch (message) {
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == autobusId && form.picture)
            form.picture->startWheels();
        return 0;
    case WM_ACTIVATE:
        // Left to itself, activating the window would take the keyboard from its control.
        if (LOWORD(wParam) == WA_INACTIVE) {
            if (HWND focused = GetFocus(); focused && IsChild(window, focused))
                form.focus = focused;
        } else if (form.focus) {
            SetFocus(form.focus);
            return 0;
        }
        break;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND createForm()
{
    registerWindowClass(formClass, formProcedure);
    // The client area at the layout's place and size, the frame around it.
    RECT frame { 296, 101, 296 + 986, 101 + 559 };
    AdjustWindowRectEx(&frame, formStyle, FALSE, 0);
    return CreateWindowExW(0, formClass, L"Form1", formStyle, frame.left, frame.top, frame.right - frame.left,
        frame.bottom - frame.top, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
}

// A control's place as the layout gives it.
struct Place {
    int x;
    int y;
    int width;
    int height;
};

HWND addControl(HWND form, const wchar_t* windowClass, DWORD style, DWORD extendedStyle, const Place& place,
    const wchar_t* text, int id = 0)
{
    HWND control = CreateWindowExW(extendedStyle, windowClass, text, WS_CHILD | WS_VISIBLE | style, place.x,
        place.y, place.width, place.height, form, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
        GetModuleHandleW(nullptr), nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return control;
}

void addButton(HWND form, const Place& place, const wchar_t* text, int id = 0)
{
    addControl(form, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0, place, text, id);
}

void addEdit(HWND form, const Place& place)
{
    addControl(form, L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, place, L"");
}

// A label sized to its caption, as the program's are.
void addLabel(HWND form, int x, int y, const wchar_t* text)
{
    HWND label = addControl(form, L"STATIC", SS_LEFT | SS_NOPREFIX, 0, { x, y, 0, 0 }, text);
    HDC context = GetDC(label);
    const HGDIOBJ previous = SelectObject(context, GetStockObject(DEFAULT_GUI_FONT));
    SIZE size {};
    GetTextExtentPoint32W(context, text, lstrlenW(text), &size);
    TEXTMETRICW metrics {};
    GetTextMetricsW(context, &metrics);
    SelectObject(context, previous);
    ReleaseDC(label, context);
    SetWindowPos(label, nullptr, 0, 0, size.cx, metrics.tmHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    HWND window = createForm();
    // Created in tab order, each label just before its edit box, as in the program: the
    // dialog manager goes by the windows' order, and the focus starts on "Autobus".
    addButton(window, { 792, 120, 144, 64 }, L"Autobus", autobusId);
    addButton(window, { 794, 456, 142, 67 }, L"Zma\u017E");
    addLabel(window, 872, 40, L"po\u010Det okien");
    addEdit(window, { 784, 32, 72, 23 });
    addLabel(window, 873, 80, L"po\u010Det tv\u00E1ri\u010Diek");
    addEdit(window, { 784, 80, 74, 23 });
    FloorPicture picture(window);
    Form form { &picture, GetDlgItem(window, autobusId) };
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&form));
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    MSG message {};
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageW(window, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
