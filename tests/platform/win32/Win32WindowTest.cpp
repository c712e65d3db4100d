// SPDX-License-Identifier: MIT

// The main window on the Win32 API: what only Windows shows of it.

#include "tests/app/unit1/WindowFixture.h"

#include "platform/Application.h"
#include "platform/win32/Win32Native.h"
#include "tests/support/gui/Person.h"

namespace {

using Win32Window = WindowTest;

std::wstring className(HWND window)
{
    wchar_t name[32] {};
    GetClassNameW(window, name, 32);
    return name;
}

std::wstring textOf(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

bool hasStyle(HWND window, LONG style)
{
    return (GetWindowLongW(window, GWL_STYLE) & style) == style;
}

TEST_F(Win32Window, HasASizeableFrameWithItsBoxesAndTheClientAreaAtTheStoredPlace)
{
    HWND form = platform::windowOf(*m_form);
    EXPECT_TRUE(hasStyle(form, WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    EXPECT_FALSE(hasStyle(form, WS_VSCROLL) || hasStyle(form, WS_HSCROLL));
    POINT corner {};
    ClientToScreen(form, &corner);
    RECT client {};
    GetClientRect(form, &client);
    EXPECT_EQ(corner.x, 296);
    EXPECT_EQ(corner.y, 101);
    EXPECT_EQ(client.right, 986);
    EXPECT_EQ(client.bottom, 559);
}

LOGFONTW logicalFont(HGDIOBJ font)
{
    LOGFONTW logical {};
    GetObjectW(font, sizeof logical, &logical);
    return logical;
}

// The default GUI font's face at its size at 96 dpi, 8 points, whatever the screen's resolution.
TEST_F(Win32Window, ControlsAreTheSystemsOwnInTheDefaultGuiFontAt96DpiWithTheirTexts)
{
    const auto fontOf = [](HWND window) {
        return logicalFont(reinterpret_cast<HGDIOBJ>(SendMessageW(window, WM_GETFONT, 0, 0)));
    };
    const std::wstring guiFace = logicalFont(GetStockObject(DEFAULT_GUI_FONT)).lfFaceName;
    struct Expected {
        const platform::Control* control;
        const wchar_t* className;
        const wchar_t* text;
    };
    for (const Expected& expected : {
             Expected { m_form->Button1, L"Button", L"Autobus" },
             Expected { m_form->Button2, L"Button", L"Zma\u017E" },
             Expected { m_form->Edit1, L"Edit", L"" },
             Expected { m_form->Label1, L"Static", L"po\u010Det okien" },
             Expected { m_form->Label2, L"Static", L"po\u010Det tv\u00E1ri\u010Diek" },
         }) {
        HWND window = platform::windowOf(*expected.control);
        EXPECT_EQ(className(window), expected.className) << expected.control->name();
        EXPECT_EQ(textOf(window), expected.text) << expected.control->name();
        const LOGFONTW font = fontOf(window);
        EXPECT_EQ(font.lfFaceName, guiFace) << expected.control->name();
        EXPECT_EQ(font.lfHeight, -11) << expected.control->name();
    }
    EXPECT_FALSE(hasStyle(platform::windowOf(*m_form->Edit1), ES_MULTILINE));
    EXPECT_TRUE(hasStyle(platform::windowOf(*m_form->Button1), BS_PUSHBUTTON));
}

// As on the platform the program was made for, an application window carries the program's
// name on the task bar and owns the form, whose caption stays its own.
TEST_F(Win32Window, TheTaskBarShowsTheProgramsNameAndTheCaptionStaysForm1)
{
    HWND form = platform::windowOf(*m_form);
    HWND owner = GetWindow(form, GW_OWNER);
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(textOf(form), L"Form1");
    EXPECT_EQ(platform::toUtf8(textOf(owner)), platform::Application::instance().title());
    EXPECT_EQ(GetWindowLongW(owner, GWL_EXSTYLE) & WS_EX_TOOLWINDOW, 0);
    EXPECT_EQ(GetWindowLongW(form, GWL_EXSTYLE) & WS_EX_APPWINDOW, 0) << "one entry, not two";
}

TEST_F(Win32Window, MinimisedTheWheelsTurnOnAndRestoringBringsTheWindowBack)
{
    HWND form = platform::windowOf(*m_form);
    HWND owner = GetWindow(form, GW_OWNER);
    // The event loop shows the application window as it starts; the fixture runs none.
    ShowWindow(owner, SW_SHOWNOACTIVATE);
    clickAutobus("3", "2");
    SendMessageW(form, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    ASSERT_TRUE(person::waitFor([&] { return IsIconic(owner) && !IsWindowVisible(form); }));
    const int ticks = unit1::T;
    EXPECT_TRUE(person::waitFor([&] { return unit1::T >= ticks + 2; }, 2000)) << "ticks while minimised";
    SendMessageW(owner, WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_TRUE(
        person::waitFor([&] { return !IsIconic(owner) && IsWindowVisible(form) && !IsIconic(form); }));
}

TEST(Win32Program, IsAwareOfTheScreensResolutionAndUsesCommonControls6)
{
    EXPECT_TRUE(IsProcessDPIAware());
    // The manifest's dependency loads version 6 from the side-by-side store. (Wine's copy there
    // answers DllGetVersion with 5.81, so the file is what tells.)
    HMODULE controls = GetModuleHandleW(L"comctl32.dll");
    ASSERT_NE(controls, nullptr);
    wchar_t path[MAX_PATH] {};
    GetModuleFileNameW(controls, path, MAX_PATH);
    std::wstring file = path;
    CharLowerW(file.data());
    EXPECT_NE(file.find(L"microsoft.windows.common-controls_"), std::wstring::npos) << platform::toUtf8(file);
    EXPECT_NE(file.find(L"_6.0."), std::wstring::npos) << platform::toUtf8(file);
}

} // namespace
