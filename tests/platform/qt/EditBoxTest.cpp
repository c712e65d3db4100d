// SPDX-License-Identifier: MIT

#include "tests/app/unit1/WindowFixture.h"

#include "platform/qt/QtNative.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <ostream>

namespace {

QLineEdit& edit1(TForm1& form)
{
    return static_cast<QLineEdit&>(platform::widgetOf(*form.Edit1));
}

// The ways an edit is finished, or seems to be: what ends it, and how the user gets back
// to the box afterwards.
struct EditEnd {
    const char* name;
    void (*leave)(TForm1&);
    void (*comeBack)(TForm1&);
    bool finishesTheEdit;
    bool keepsTheSelection; // the box keeps the focus; elsewhere Qt clears a selection on leaving
};

void pressEnter(TForm1& form)
{
    QTest::keyClick(&edit1(form), Qt::Key_Return);
}

void stay(TForm1& /*form*/)
{
}

void tabToTheNextControl(TForm1& form)
{
    QTest::keyClick(&edit1(form), Qt::Key_Tab);
}

void tabBack(TForm1& /*form*/)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
}

void clickZmaz(TForm1& form)
{
    QTest::mouseClick(&platform::widgetOf(*form.Button2), Qt::LeftButton);
}

void clickIntoTheBox(TForm1& form)
{
    QTest::mouseClick(&edit1(form), Qt::LeftButton);
}

// Another program comes to the front, then the user switches back.
void switchToAnotherProgramAndBack(TForm1& form)
{
    QWidget other;
    other.setGeometry(0, 0, 100, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    platform::windowOf(form).activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&platform::windowOf(form)));
}

const EditEnd editEnds[] = {
    { "Enter", pressEnter, stay, true, true },
    { "Tab", tabToTheNextControl, tabBack, true, false },
    { "ClickOnAButton", clickZmaz, clickIntoTheBox, true, false },
    { "WindowDeactivated", switchToAnotherProgramAndBack, stay, false, true },
};

// Where the caret is in "12345" when the edit ends.
struct CaretPlace {
    const char* name;
    QList<Qt::Key> keys; // from the end of the text, Shift held for those after `shiftFrom`
    int shiftFrom;
    int position;
    QString selected;
};

const CaretPlace caretPlaces[] = {
    { "Between2And3", { Qt::Key_Left, Qt::Key_Left, Qt::Key_Left }, 3, 2, "" },
    { "SelectingBackwards34", { Qt::Key_Left, Qt::Key_Left, Qt::Key_Left }, 1, 2, "34" },
    { "Selecting34", { Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right }, 3, 4,
        "34" },
};

void PrintTo(const EditEnd& end, std::ostream* out)
{
    *out << end.name;
}

void PrintTo(const CaretPlace& place, std::ostream* out)
{
    *out << place.name;
}

void placeCaret(QLineEdit& edit, const CaretPlace& place)
{
    QTest::keyClick(&edit, Qt::Key_End);
    for (int i = 0; i < place.keys.size(); ++i)
        QTest::keyClick(&edit, place.keys[i], i >= place.shiftFrom ? Qt::ShiftModifier : Qt::NoModifier);
}

void undo(QLineEdit& edit)
{
    QTest::keyClick(&edit, Qt::Key_Z, Qt::ControlModifier);
}

class EditBox : public WindowTest, public testing::WithParamInterface<std::tuple<EditEnd, CaretPlace>> { };

// "12" is typed and its edit finished, then "345" is added and the caret placed before the
// edit ends again.
TEST_P(EditBox, KeepsTextCaretAndSelectionAndUndoesTheLastEdit)
{
    const auto& [end, place] = GetParam();
    QLineEdit& edit = edit1(*m_form);
    QTest::mouseClick(&edit, Qt::LeftButton);
    QTest::keyClicks(&edit, "12");
    tabToTheNextControl(*m_form);
    tabBack(*m_form);
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClicks(&edit, "345");
    placeCaret(edit, place);
    ASSERT_EQ(edit.cursorPosition(), place.position);
    ASSERT_EQ(edit.selectedText(), place.selected);

    end.leave(*m_form);
    EXPECT_EQ(edit.text(), "12345");
    EXPECT_EQ(edit.cursorPosition(), place.position);
    EXPECT_EQ(edit.selectedText(), end.keepsTheSelection ? place.selected : QString());

    end.comeBack(*m_form);
    ASSERT_EQ(QApplication::focusWidget(), &edit);
    undo(edit);
    EXPECT_EQ(edit.text(), "12");
    // A finished edit leaves only itself to undo; an edit that goes on keeps all of its own.
    undo(edit);
    EXPECT_EQ(edit.text(), end.finishesTheEdit ? "12" : "");
}

std::string caseName(const testing::TestParamInfo<std::tuple<EditEnd, CaretPlace>>& info)
{
    return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(WaysAnEditEnds, EditBox,
    testing::Combine(testing::ValuesIn(editEnds), testing::ValuesIn(caretPlaces)), caseName);

using EditBoxUndo = WindowTest;

// Whatever the last edit changed, one Undo after it was finished gives the text before it.
TEST_F(EditBoxUndo, AfterEnterTakesBackAnyKindOfEdit)
{
    struct Edit {
        QString before;
        int selectionStart;
        int selectionLength;
        QString typed; // empty: Backspace
        QString after;
    };
    const QString grinning = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString beaming = QString::fromUtf8("\xF0\x9F\x98\x81");
    const Edit edits[] = {
        { "12345", 2, 0, "x", "12x345" },
        { "12345", 1, 3, "", "15" },
        { "12345", 1, 3, "ab", "1ab5" },
        { "aaa", 1, 0, "a", "aaaa" },
        { "aXa", 1, 1, "a", "aaa" },
        { "12", 0, 2, "3", "3" },
        // Pairs that share one half: the change must not cut between the halves.
        { grinning, 0, 2, beaming, beaming },
        { "x" + grinning, 0, 1, "y", "y" + grinning },
        { QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x98\x80"), 2, 2, beaming, grinning + beaming },
    };
    QLineEdit& edit = edit1(*m_form);
    edit.setFocus();
    for (const Edit& change : edits) {
        SCOPED_TRACE(change.after.toStdString());
        edit.setText(change.before);
        edit.setSelection(change.selectionStart, change.selectionLength);
        if (change.typed.isEmpty())
            QTest::keyClick(&edit, Qt::Key_Backspace);
        else
            QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, change.typed, Qt::NoModifier);
        ASSERT_EQ(edit.text(), change.after);
        pressEnter(*m_form);
        EXPECT_EQ(edit.text(), change.after);
        undo(edit);
        EXPECT_EQ(edit.text(), change.before);
    }
}

// Edits one after another, each finished: one Undo takes back the last one only, whatever the
// one before it removed.
TEST_F(EditBoxUndo, TakesBackOneFinishedEditOnly)
{
    struct Step {
        const char* keys; // typed; "\b" Backspace, "\a" select all, "\x7f" Delete, "\t" Tab
        bool finish; // Enter after the keys
    };
    struct Case {
        const char* name;
        const char* start; // set by the program, as no edit
        std::vector<Step> steps;
        const char* afterUndo;
    };
    const Case cases[] = {
        { "DeleteAllThenType", "30", { { "\a\x7f", true }, { "7", true } }, "" },
        { "TypeThenType", "", { { "12", true }, { "3", true } }, "12" },
        { "BackspaceThenType", "", { { "12", true }, { "\b", true }, { "9", true } }, "1" },
        { "ReplaceThenType", "30", { { "\a5", true }, { "6", true } }, "5" },
        { "FinishedByTab", "", { { "12", true }, { "\b\t", false }, { "9", true } }, "1" },
        { "AfterTheProgramSetTheText", "30", { { "7", true } }, "30" },
    };
    QLineEdit& edit = edit1(*m_form);
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        edit.setFocus();
        m_form->Edit1->setText(test.start);
        for (const Step& step : test.steps) {
            if (QApplication::focusWidget() != &edit)
                tabBack(*m_form);
            QTest::keyClick(&edit, Qt::Key_End);
            for (const char* key = step.keys; *key; ++key) {
                if (*key == '\b')
                    QTest::keyClick(&edit, Qt::Key_Backspace);
                else if (*key == '\a')
                    QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
                else if (*key == '\x7f')
                    QTest::keyClick(&edit, Qt::Key_Delete);
                else if (*key == '\t')
                    tabToTheNextControl(*m_form);
                else
                    QTest::keyClicks(&edit, QString(QChar(*key)));
            }
            if (step.finish)
                pressEnter(*m_form);
        }
        undo(edit);
        EXPECT_EQ(edit.text().toStdString(), test.afterUndo);
    }
}

} // namespace
