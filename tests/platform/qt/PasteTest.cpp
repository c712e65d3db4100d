// SPDX-License-Identifier: MIT

// The program's edit box pastes as Qt's own edit does: the text, the cursor, the selection and
// each step of Undo come out the same, and its context menu has the same entries. Qt's edit,
// which waits for the clipboard, is the reference: on the offscreen platform its clipboard is
// the program's own and answers at once.

#include "tests/app/unit1/WindowFixture.h"

#include "platform/qt/EditContextMenu.h"
#include "platform/qt/QtNative.h"
#include "platform/qt/SelectionText.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <memory>

namespace {

// Puts the form's edit box and a plain Qt edit through the same steps and compares what a person
// would see of them, so the expected results come from Qt and not from a table. The form's box
// gets the clipboard's text later, from the event loop, so the tests wait before they compare. One
// group covers pasting and Undo, one a user who goes on before the text has come, and one the
// context menu. The tests reach the Qt edit behind a form's control through this cast, which is
// valid only for controls whose widget is a QLineEdit.
QLineEdit& edit(platform::Control& control)
{
    return static_cast<QLineEdit&>(platform::widgetOf(control));
}

void setClipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

// setText also clears the Undo history, so a test starts without steps from before. A length of 0
// just places the cursor, and a negative one selects backwards from start.
void placeSelection(QLineEdit& edit, const QString& text, int start, int length)
{
    edit.setText(text);
    edit.setSelection(start, length);
}

// sendEvent returns once the box has handled the press, and the event loop doesn't run in between.
// A second press can therefore come while the first one's text is still awaited.
void pressCtrlV(QLineEdit& edit, int times)
{
    for (int i = 0; i < times; ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::sendEvent(&edit, &press);
    }
}

// What a person sees of the box: text, cursor and selection.
std::string seen(const QLineEdit& edit)
{
    return QStringLiteral("%1 | cursor %2 | selected \"%3\"")
        .arg(edit.text())
        .arg(edit.cursorPosition())
        .arg(edit.selectedText())
        .toStdString();
}

struct Paste {
    const char* name;
    QString before;
    int selectionStart;
    int selectionLength;
    QString clipboard;
    int pastes; // Ctrl+V pressed this often, one press after the other
    // Shows where the cursor stands after the paste, and whether later typing joins the paste's
    // Undo step.
    QString typedAfter;
};

// Found by GoogleTest through the parameter's type, so that a failure prints the case's name
// instead of its raw bytes.
void PrintTo(const Paste& paste, std::ostream* out)
{
    *out << paste.name;
}

class EditPaste : public WindowTest, public testing::WithParamInterface<Paste> { };

TEST_P(EditPaste, GivesWhatQtsEditGivesAndTheSameUndoSteps)
{
    const Paste& paste = GetParam();
    QLineEdit& ours = edit(*m_form->Edit1);
    ours.setFocus();
    QLineEdit reference;
    // Set once before the loop, so both boxes paste the same text.
    setClipboard(paste.clipboard);
    for (QLineEdit* box : { &ours, &reference }) {
        placeSelection(*box, "", 0, 0);
        QTest::keyClicks(box, paste.before); // typed, so that Undo has steps before the paste
        box->setSelection(paste.selectionStart, paste.selectionLength);
        pressCtrlV(*box, paste.pastes);
    }
    // If the paste changed nothing, the wait below would be over at once, before the text has come
    // to the form's box.
    ASSERT_NE(reference.text(), paste.before) << "a case where the paste changes nothing shows nothing";
    // The result isn't checked, because the comparison after it reports a timeout with both states
    // in full.
    QTest::qWaitFor([&] { return ours.text() == reference.text(); });
    ASSERT_EQ(seen(ours), seen(reference));
    for (QLineEdit* box : { &ours, &reference })
        QTest::keyClicks(box, paste.typedAfter);
    EXPECT_EQ(seen(ours), seen(reference));
    // More steps than some cases have: Undo with nothing left to undo must leave both boxes alike
    // too.
    for (int step = 1; step <= 4; ++step) {
        ours.undo();
        reference.undo();
        EXPECT_EQ(seen(ours), seen(reference)) << "after Undo " << step;
    }
}

// In OverASelection, start 1 and length 3 select 234 in 12345; the paste gives 1ab5, and typing c
// gives 1abc5. The backward case selects the same characters from 4 down to 1, which leaves the
// cursor at the other end. In TwiceInARow both texts go in after the 1, giving 1XYXY2.
const Paste pastes[] = {
    { "AtTheEnd", "12", 2, 0, "XY", 1, "34" },
    { "BetweenTypedCharacters", "1234", 2, 0, "XY", 1, "5" },
    { "AtTheStart", "12", 0, 0, "XY", 1, "3" },
    { "IntoAnEmptyBox", "", 0, 0, "XY", 1, "3" },
    { "OverASelection", "12345", 1, 3, "ab", 1, "c" },
    { "OverABackwardSelection", "12345", 4, -3, "ab", 1, "" },
    { "EmptyTextOverASelection", "12345", 1, 3, "", 1, "c" },
    { "TwiceInARow", "12", 1, 0, "XY", 2, "" },
    { "NonLatinAndATab", "7", 1, 0, QString::fromUtf8("Žltý\t\xF0\x9F\x98\x80"), 1, "8" },
};

// The names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, EditPaste, testing::ValuesIn(pastes),
    [](const testing::TestParamInfo<Paste>& info) { return info.param.name; });

// Waits until a reading asked for after the box's paste has come: the box's text has come too.
bool waitForTheTextAskedBefore()
{
    // Declared before the reading, whose callback writes to it, so that it outlives the reading.
    // The wait relies on readings being answered in the order they were asked for.
    bool came = false;
    const std::unique_ptr<platform::PendingText> later
        = platform::readText(QClipboard::Clipboard, [&came](const std::optional<QString>&) { came = true; });
    return QTest::qWaitFor([&came] { return came; });
}

// What the user does between the paste and the text's coming; after any of it, the paste
// pastes nothing.
struct GoingOn {
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture anything and get the
    // form as their argument.
    void (*goOn)(TForm1&);
};

void PrintTo(const GoingOn& goingOn, std::ostream* out)
{
    *out << goingOn.name;
}

const GoingOn goingsOn[] = {
    { "TypesAKey", [](TForm1& form) { QTest::keyClicks(&edit(*form.Edit1), "z"); } },
    { "MovesTheCursor", [](TForm1& form) { QTest::keyClick(&edit(*form.Edit1), Qt::Key_Home); } },
    { "SelectsAll", [](TForm1& form) { edit(*form.Edit1).selectAll(); } },
    { "GoesToTheOtherBox", [](TForm1& form) { edit(*form.Edit2).setFocus(); } },
};

class EditPasteLater : public WindowTest, public testing::WithParamInterface<GoingOn> { };

TEST_P(EditPasteLater, PastesNothingWhenTheUserHasGoneOn)
{
    QLineEdit& ours = edit(*m_form->Edit1);
    ours.setFocus();
    setClipboard("XY");
    placeSelection(ours, "12", 2, 0);
    pressCtrlV(ours, 1);
    // Follows the key press without a wait, so that the text is still on its way.
    GetParam().goOn(*m_form);
    // Read after the user's step, as that step may change the text itself: typing z turns 12 into
    // 12z, and this is what must remain.
    const QString before = ours.text();
    // Without this wait the comparison would pass merely because the text hasn't come yet.
    ASSERT_TRUE(waitForTheTextAskedBefore());
    EXPECT_EQ(ours.text().toStdString(), before.toStdString());
}

INSTANTIATE_TEST_SUITE_P(GoingOn, EditPasteLater, testing::ValuesIn(goingsOn),
    [](const testing::TestParamInfo<GoingOn>& info) { return info.param.name; });

// The entries as a person reads them: the words with the shortcut, and whether each is enabled.
QStringList entries(const QMenu& menu)
{
    // Separators are listed as well, so the grouping of the entries is compared along with their
    // words.
    QStringList entries;
    for (const QAction* action : menu.actions())
        entries << (action->isSeparator() ? QStringLiteral("--")
                                          : action->text() + (action->isEnabled() ? "" : " (disabled)"));
    return entries;
}

struct MenuState {
    const char* name;
    QString typed;
    int selectionStart;
    int selectionLength;
    QString clipboard;
};

void PrintTo(const MenuState& state, std::ostream* out)
{
    *out << state.name;
}

class EditMenu : public WindowTest, public testing::WithParamInterface<MenuState> { };

TEST_P(EditMenu, HasQtsEntriesOnceTheClipboardsTextHasCome)
{
    const MenuState& state = GetParam();
    QLineEdit& ours = edit(*m_form->Edit1);
    ours.setFocus();
    QLineEdit reference;
    setClipboard(state.clipboard);
    for (QLineEdit* box : { &ours, &reference }) {
        placeSelection(*box, "", 0, 0);
        QTest::keyClicks(box, state.typed);
        box->setSelection(state.selectionStart, state.selectionLength);
    }
    // The caller owns this menu. Declared after the reference edit, it is destroyed before it.
    const std::unique_ptr<QMenu> qtMenu(reference.createStandardContextMenu());
    const std::unique_ptr<QMenu> ourMenu(platform::editContextMenu(ours));
    // Compares the whole lists on each try, since an entry may change its enabled state once the
    // text is there. A timeout shows up in the comparison below.
    QTest::qWaitFor([&] { return entries(*ourMenu) == entries(*qtMenu); });
    EXPECT_EQ(entries(*ourMenu).join(", ").toStdString(), entries(*qtMenu).join(", ").toStdString());
}

// The cases vary what an entry's state can depend on: text in the box, a selection, and text on
// the clipboard.
const MenuState menuStates[] = {
    { "EmptyBoxEmptyClipboard", "", 0, 0, "" },
    { "EmptyBoxTextOnTheClipboard", "", 0, 0, "XY" },
    { "TypedTextSelected", "12345", 1, 3, "XY" },
    { "AllSelected", "12", 0, 2, "" },
};

INSTANTIATE_TEST_SUITE_P(States, EditMenu, testing::ValuesIn(menuStates),
    [](const testing::TestParamInfo<MenuState>& info) { return info.param.name; });

using EditMenuPaste = WindowTest;

TEST_F(EditMenuPaste, PastesAsQtsDoes)
{
    QLineEdit& ours = edit(*m_form->Edit1);
    ours.setFocus();
    QLineEdit reference;
    setClipboard("XY");
    for (QLineEdit* box : { &ours, &reference }) {
        placeSelection(*box, "", 0, 0);
        QTest::keyClicks(box, "1234");
        // Selects 23 in 1234, so pasting XY gives 1XY4.
        box->setSelection(1, 2);
    }
    const std::unique_ptr<QMenu> qtMenu(reference.createStandardContextMenu());
    const std::unique_ptr<QMenu> ourMenu(platform::editContextMenu(ours));
    // Looks for Qt's own translation of the word, so it works in any language, and only at the
    // start, as the shortcut may follow it.
    const auto paste = [](const QMenu& menu) {
        const QList<QAction*> actions = menu.actions();
        const auto found = std::find_if(actions.begin(), actions.end(),
            [](const QAction* action) { return action->text().startsWith(QLineEdit::tr("&Paste")); });
        return found == actions.end() ? nullptr : *found;
    };
    QAction* ourPaste = paste(*ourMenu);
    ASSERT_NE(ourPaste, nullptr);
    // Triggering a disabled action does nothing, so the entry must first become enabled.
    ASSERT_TRUE(QTest::qWaitFor([ourPaste] { return ourPaste->isEnabled(); }));
    ourPaste->trigger();
    paste(*qtMenu)->trigger();
    // Compared without a wait: the menu's entry must paste at once, as the text came before it was
    // enabled.
    EXPECT_EQ(seen(ours), seen(reference));
    // One Undo must take both boxes back to the same text, cursor and selection.
    ours.undo();
    reference.undo();
    EXPECT_EQ(seen(ours), seen(reference));
}

} // namespace
