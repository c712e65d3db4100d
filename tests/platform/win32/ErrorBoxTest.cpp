// SPDX-License-Identifier: MIT

// The error box on the Win32 API: a quoted text that runs right to left turns none of the
// box's own words around.

#include "tests/platform/ErrorBoundary.h"

#include "platform/Application.h"
#include "platform/Exception.h"
#include "platform/win32/Win32Native.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The box's text control: the one static control that shows no icon.
HWND textOf(HWND box)
{
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t className[16] {};
        GetClassNameW(child, className, 16);
        if (lstrcmpiW(className, L"Static") == 0
            && (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON)
            return child;
    }
    return nullptr;
}

// Whether the words are shown left to right as they are written: in the line that holds them,
// as the system orders a line for drawing in the control's font, each character lies to the
// right of the one before it.
bool readsAsWritten(HWND control, const std::wstring& text, const std::wstring& words)
{
    const std::size_t at = text.find(words);
    if (at == std::wstring::npos)
        return false;
    const std::size_t lineStart = text.rfind(L'\n', at) == std::wstring::npos ? 0 : text.rfind(L'\n', at) + 1;
    const std::size_t lineEnd = std::min(text.find(L'\n', at), text.size());
    const std::wstring line = text.substr(lineStart, lineEnd - lineStart);
    std::vector<UINT> order(line.size());
    GCP_RESULTSW results {};
    results.lStructSize = sizeof results;
    results.lpOrder = order.data();
    results.nGlyphs = static_cast<UINT>(line.size());
    HDC context = GetDC(control);
    const HGDIOBJ previous
        = SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    const DWORD placed = GetCharacterPlacementW(
        context, line.c_str(), static_cast<int>(line.size()), 0, &results, GCP_REORDER);
    SelectObject(context, previous);
    ReleaseDC(control, context);
    if (placed == 0)
        return false;
    for (std::size_t i = at - lineStart + 1; i < at - lineStart + words.size(); ++i) {
        if (order[i] <= order[i - 1])
            return false;
    }
    return true;
}

struct ReadBox {
    std::wstring shown;
    bool wordsReadAsWritten = false;
};

ReadBox reportAndRead(const std::string& message)
{
    ReadBox read;
    ErrorBoxAnswerer answerer(ErrorBoxAnswerer::Reply::Ok, [&] {
        HWND box = GetActiveWindow();
        HWND control = box ? textOf(box) : nullptr;
        if (!control)
            return false;
        read.shown = platform::toUtf16(platform::windowText(control));
        read.wordsReadAsWritten = readsAsWritten(control, read.shown, L"\" is an invalid integer.")
            && readsAsWritten(control, read.shown, L"Press OK to ignore and risk data corruption.")
            && readsAsWritten(control, read.shown, L"Press Cancel to kill the program.");
        return true;
    });
    platform::Application::instance().handleException(platform::Exception(message));
    EXPECT_TRUE(answerer.waitUntilAnswered());
    return read;
}

TEST_F(ErrorBoundary, TheQuotedTextTurnsNoneOfTheBoxsWordsAround)
{
    const std::string hebrew = "\u05E9\u05DC\u05D5\u05DD";
    for (const std::string& typed :
        std::vector<std::string> { "\u202Eabc12", hebrew, hebrew + " 12", "abc12" }) {
        SCOPED_TRACE(typed);
        const ReadBox read = reportAndRead("\"" + typed + "\" is an invalid integer");
        EXPECT_TRUE(read.wordsReadAsWritten) << platform::toUtf8(read.shown);
        EXPECT_NE(read.shown.find(platform::toUtf16(typed)), std::wstring::npos);
    }
}

} // namespace
