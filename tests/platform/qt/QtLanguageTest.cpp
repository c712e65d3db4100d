// SPDX-License-Identifier: MIT

// Qt's own texts, such as an edit box's context menu, follow the user's language; the error
// box keeps the program's own words in every language.

#include "tests/support/gui/ErrorBoxAnswerer.h"

#include "platform/Application.h"
#include "platform/ErrorReport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QStringList>
#include <QTranslator>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <ostream>
#include <string>

namespace {

// The menu's entries without their shortcuts, which name keys, not words.
QString menuEntries()
{
    QLineEdit edit;
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList entries;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            entries << action->text().section(u'\t', 0, 0);
    return entries.join(QStringLiteral(", "));
}

QString errorBoxTexts()
{
    const std::string message = "\"abc\" is an invalid integer";
    QString seen;
    ErrorBoxAnswerer answerer(ErrorBoxAnswerer::Reply::Ok, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        const bool ownTitle
            = box->windowTitle() == QString::fromStdString(platform::Application::instance().title());
        const bool ownText = box->text() == QString::fromStdString(platform::errorReportText(message));
        seen = box->button(QMessageBox::Ok)->text() + QStringLiteral(", ")
            + box->button(QMessageBox::Cancel)->text()
            + (ownTitle ? QStringLiteral("; the program's title")
                        : QStringLiteral("; title: ") + box->windowTitle())
            + (ownText ? QStringLiteral("; the report's text") : QStringLiteral("; text: ") + box->text());
        return true;
    });
    platform::Application::instance().handleException(platform::Exception(message));
    return answerer.waitUntilAnswered() ? seen : QStringLiteral("no error box");
}

// Ends the process with 0 when it shows the expected texts in the language its environment
// gives it; otherwise says what it showed.
[[noreturn]] void exitShowing(const std::string& expected)
{
    const std::string shown = (QStringLiteral("menu: ") + menuEntries() + QStringLiteral("\nerror box: ")
        + errorBoxTexts() + u'\n')
                                  .toStdString();
    if (shown == expected)
        std::exit(0);
    std::fprintf(stderr, "shown:\n%sexpected:\n%s", shown.c_str(), expected.c_str());
    std::exit(1);
}

const char* const localeVariables[] = { "LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES" };

struct Language {
    const char* name;
    std::map<std::string, std::string> environment; // the locale variables set, the rest unset
    std::string menu;
};

void PrintTo(const Language& language, std::ostream* out)
{
    *out << language.name;
}

const std::string slovakMenu
    = "menu: &Späť, Zn&ovu, Vys&trihnúť, &Kopírovať, V&ložiť, Odstrániť, Vybrať všetko\n";
const std::string englishMenu = "menu: &Undo, &Redo, Cu&t, &Copy, &Paste, Delete, Select All\n";

const Language languages[] = {
    { "Slovak", { { "LANG", "sk_SK.UTF-8" } }, slovakMenu },
    { "SlovakFirstOfSeveral", { { "LANG", "sk_SK.UTF-8" }, { "LANGUAGE", "sk:cs:en" } }, slovakMenu },
    { "SlovakMessagesOnly", { { "LANG", "C.UTF-8" }, { "LC_MESSAGES", "sk_SK.UTF-8" } }, slovakMenu },
    { "EnglishMessagesOfASlovakLocale", { { "LANG", "sk_SK.UTF-8" }, { "LC_MESSAGES", "C" } }, englishMenu },
    { "C", { { "LANG", "C" } }, englishMenu },
    { "English", { { "LANG", "en_GB.UTF-8" }, { "LANGUAGE", "en_GB:en" } }, englishMenu },
};

// The locale is read as the application starts: each language gets a process of its own,
// which inherits the variables set here.
class QtLanguage : public testing::TestWithParam<Language> {
protected:
    void SetUp() override
    {
        for (const char* variable : localeVariables) {
            if (const char* value = std::getenv(variable))
                m_saved[variable] = value;
            unsetenv(variable);
        }
        for (const auto& [variable, value] : GetParam().environment)
            setenv(variable.c_str(), value.c_str(), 1);
    }

    void TearDown() override
    {
        for (const char* variable : localeVariables) {
            const auto saved = m_saved.find(variable);
            if (saved == m_saved.end())
                unsetenv(variable);
            else
                setenv(variable, saved->second.c_str(), 1);
        }
    }

private:
    std::map<std::string, std::string> m_saved;
};

TEST_P(QtLanguage, TranslatesQtsOwnTextsAndKeepsTheErrorBoxsWords)
{
    EXPECT_EXIT(
        exitShowing(GetParam().menu + "error box: OK, Cancel; the program's title; the report's text\n"),
        testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Locales, QtLanguage, testing::ValuesIn(languages),
    [](const testing::TestParamInfo<Language>& info) { return std::string(info.param.name); });

// A catalogue that has the message boxes' standard buttons, as a newer one or a desktop's may.
class ButtonWords : public QTranslator {
public:
    QString translate(
        const char* context, const char* source, const char* /*disambiguation*/, int /*n*/) const override
    {
        if (QLatin1String(context) != QLatin1String("QPlatformTheme"))
            return {};
        const std::map<std::string, QString> words { { "OK", QStringLiteral("Dobre") },
            { "Cancel", QStringLiteral("Zrušiť") } };
        const auto word = words.find(source);
        return word == words.end() ? QString() : word->second;
    }
};

TEST(QtLanguageOfTheErrorBox, StaysTheProgramsWhenQtsCatalogueHasTheButtons)
{
    ButtonWords catalogue;
    QCoreApplication::installTranslator(&catalogue);
    // The catalogue does reach a box of Qt's own.
    const QMessageBox qtsOwn(QMessageBox::Critical, {}, {}, QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(qtsOwn.button(QMessageBox::Cancel)->text().toStdString(), "Zrušiť");
    EXPECT_EQ(errorBoxTexts().toStdString(), "OK, Cancel; the program's title; the report's text");
    QCoreApplication::removeTranslator(&catalogue);
}

} // namespace
