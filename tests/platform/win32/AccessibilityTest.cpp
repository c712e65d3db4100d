// SPDX-License-Identifier: MIT

// What a screen reader meets of the window through MSAA, asking as Narrator and NVDA do: each
// control's object, the picture's description after each command, the notice that it has
// changed, and the error box's text.

#include "tests/app/unit1/WindowFixture.h"
#include "tests/support/gui/ErrorBoxAnswerer.h"

#include "platform/win32/Win32Native.h"
#include "tests/support/gui/Person.h"

#include <oleacc.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// What a screen reader says of an object; `found` is false when no object answered.
struct Read {
    bool found = false;
    std::wstring name;
    long role = 0;
    std::wstring description;
};

std::wstring taken(BSTR text)
{
    std::wstring taken = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    return taken;
}

Read readObject(IAccessible* object, long childId)
{
    Read read;
    VARIANT child {};
    child.vt = VT_I4;
    child.lVal = childId;
    BSTR text = nullptr;
    read.found = SUCCEEDED(object->get_accName(child, &text));
    read.name = taken(text);
    text = nullptr;
    object->get_accDescription(child, &text);
    read.description = taken(text);
    VARIANT role {};
    if (SUCCEEDED(object->get_accRole(child, &role)) && role.vt == VT_I4)
        read.role = role.lVal;
    VariantClear(&role);
    return read;
}

// The object of the window's client area, as the screen reader gets it from the window.
Read readWindow(HWND window)
{
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(
            window, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&object))))
        return {};
    Read read = readObject(object, CHILDID_SELF);
    object->Release();
    return read;
}

Read readControl(const platform::Control* control)
{
    return readWindow(platform::windowOf(*control));
}

using Accessibility = WindowTest;

// Each edit box is named by the label before it, each button by its caption, and the picture
// is a graphic named "obrázok". (Wine's objects for buttons and labels have the role of a
// client area, so their roles are left to the system.)
TEST_F(Accessibility, ControlsAreNamedByTheirLabelsAndCaptions)
{
    const struct {
        const platform::Control* control;
        const wchar_t* name;
        long role; // 0: the system's
    } controls[] = {
        { m_form->Edit1, L"po\u010Det okien", ROLE_SYSTEM_TEXT },
        { m_form->Edit2, L"po\u010Det tv\u00E1ri\u010Diek", ROLE_SYSTEM_TEXT },
        { m_form->Button1, L"Autobus", 0 },
        { m_form->Button2, L"Zma\u017E", 0 },
        { m_form->Label1, L"po\u010Det okien", 0 },
        { m_form->Label2, L"po\u010Det tv\u00E1ri\u010Diek", 0 },
        { m_form->Image1, L"obr\u00E1zok", ROLE_SYSTEM_GRAPHIC },
    };
    for (const auto& expected : controls) {
        SCOPED_TRACE(expected.control->name());
        const Read read = readControl(expected.control);
        ASSERT_TRUE(read.found);
        EXPECT_EQ(read.name, expected.name);
        if (expected.role != 0) {
            EXPECT_EQ(read.role, expected.role);
        }
    }
}

// The picture's object is the system's for its window in all but its role, name and
// description: where it lies and which window it belongs to.
TEST_F(Accessibility, PictureIsTheImagesWindowWhereItLies)
{
    HWND image = platform::windowOf(*m_form->Image1);
    IAccessible* object = nullptr;
    ASSERT_HRESULT_SUCCEEDED(AccessibleObjectFromWindow(
        image, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void**>(&object)));
    HWND owner = nullptr;
    EXPECT_HRESULT_SUCCEEDED(WindowFromAccessibleObject(object, &owner));
    EXPECT_EQ(owner, image);
    long box[4] {};
    VARIANT self {};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    EXPECT_HRESULT_SUCCEEDED(object->accLocation(&box[0], &box[1], &box[2], &box[3], self));
    const picture::Rect client = m_form->geometry();
    EXPECT_EQ(box[0], client.left + 24);
    EXPECT_EQ(box[1], client.top + 16);
    EXPECT_EQ(box[2], 728);
    EXPECT_EQ(box[3], 508);
    object->Release();
}

// A screen reader's watch on the description changes in this process. The hook runs in
// context, at the notice itself: a notice sent in the middle of a handler is seen there.
class DescriptionNotices {
public:
    struct Notice {
        HWND window;
        LONG object;
        LONG child;
        std::wstring description; // what the object says at the notice
    };

    DescriptionNotices()
    {
        watching = this;
        m_hook = SetWinEventHook(EVENT_OBJECT_DESCRIPTIONCHANGE, EVENT_OBJECT_DESCRIPTIONCHANGE,
            GetModuleHandleW(nullptr), noticed, GetCurrentProcessId(), 0, WINEVENT_INCONTEXT);
    }
    ~DescriptionNotices()
    {
        UnhookWinEvent(m_hook);
        watching = nullptr;
    }
    DescriptionNotices(const DescriptionNotices&) = delete;
    DescriptionNotices& operator=(const DescriptionNotices&) = delete;

    bool hooked() const { return m_hook != nullptr; }
    std::vector<Notice> notices;

private:
    static void CALLBACK noticed(
        HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD /*thread*/, DWORD /*time*/)
    {
        Notice notice { window, object, child, {} };
        IAccessible* accessible = nullptr;
        VARIANT childId {};
        if (SUCCEEDED(AccessibleObjectFromEvent(window, object, child, &accessible, &childId))) {
            notice.description = readObject(accessible, childId.lVal).description;
            accessible->Release();
        }
        watching->notices.push_back(notice);
    }

    static inline DescriptionNotices* watching = nullptr;
    HWINEVENTHOOK m_hook = nullptr;
};

// Each command ends with one notice, from the event loop, of the picture's object, which then
// describes what the command left drawn; "Autobus" describes the picture twice as it draws.
TEST_F(Accessibility, EachCommandEndsWithOneNoticeOfThePicturesLastDescription)
{
    HWND image = platform::windowOf(*m_form->Image1);
    EXPECT_EQ(readControl(m_form->Image1).description, L"Zatia\u013E nie je ni\u010D nakreslen\u00E9.");
    const struct {
        const char* name;
        std::function<void()> run;
        const wchar_t* description;
    } commands[] = {
        { "Autobus 3 2", [this] { clickAutobus("3", "2"); },
            L"Autobus na az\u00FArovej oblohe: 3 okn\u00E1, 2 tv\u00E1ri\u010Dky." },
        { "Zmaž", [this] { clickZmaz(); },
            L"Biely obr\u00E1zok, to\u010Dia sa na \u0148om dve koles\u00E1." },
        { "Autobus 7 9", [this] { clickAutobus("7", "9"); },
            L"Autobus na az\u00FArovej oblohe: 6 okien, 6 tv\u00E1ri\u010Diek." },
        // The error box opens in the middle of the command; its loop runs the notice.
        { "Autobus 2 x",
            [this] {
                ErrorBoxAnswerer answerer(ErrorBoxAnswerer::Reply::Ok);
                clickAutobus("2", "x");
                EXPECT_TRUE(answerer.waitUntilAnswered());
            },
            L"Autobus na az\u00FArovej oblohe: 0 okien, 0 tv\u00E1ri\u010Diek." },
    };
    person::processEvents(); // the notice of the description the window starts with
    DescriptionNotices watch;
    ASSERT_TRUE(watch.hooked());
    for (const auto& command : commands) {
        SCOPED_TRACE(command.name);
        watch.notices.clear();
        command.run();
        EXPECT_TRUE(person::waitFor([&] { return !watch.notices.empty(); })) << "no notice";
        person::wait(100); // a second notice would come now
        ASSERT_EQ(watch.notices.size(), 1U);
        const DescriptionNotices::Notice& notice = watch.notices.front();
        EXPECT_EQ(notice.window, image);
        EXPECT_EQ(notice.object, OBJID_CLIENT);
        EXPECT_EQ(notice.child, CHILDID_SELF);
        EXPECT_EQ(notice.description, command.description);
        EXPECT_EQ(readControl(m_form->Image1).description, command.description);
    }
}

// The error box is the system's own: its text is one object, named by the whole text, beside
// the buttons named by their captions.
TEST_F(Accessibility, TheErrorBoxsWholeTextIsOneObject)
{
    std::vector<std::wstring> names;
    ErrorBoxAnswerer answerer(ErrorBoxAnswerer::Reply::Ok, [&] {
        HWND box = GetActiveWindow();
        for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            names.push_back(readWindow(child).name);
        return true;
    });
    clickAutobus("2", "x");
    ASSERT_TRUE(answerer.waitUntilAnswered());
    const auto has = [&](const std::wstring& name) { return std::ranges::find(names, name) != names.end(); };
    EXPECT_TRUE(has(L"\"x\" is an invalid integer.\n\nPress OK to ignore and risk data corruption.\n"
                    L"Press Cancel to kill the program."));
    EXPECT_TRUE(has(L"OK"));
    EXPECT_TRUE(has(L"Cancel"));
}

} // namespace
