// SPDX-License-Identifier: MIT

#include "tests/platform/TestForms.h"

#include "platform/StoredLayout.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>

namespace {

template<class FormClass> std::string loadError(bool layoutRequired = true)
{
    FormClass form;
    try {
        platform::loadStoredLayout(form, layoutRequired);
    } catch (const platform::Exception& error) {
        return error.message();
    }
    return {};
}

TEST(StoredLayout, AFormWithoutItsLayoutFailsWhileEveryFormNeedsOne)
{
    EXPECT_EQ(loadError<TMissingForm>(),
        "Resource TMissingForm not found (:/forms/TMissingForm.ui): every form needs its own stored layout");
    EXPECT_EQ(loadError<TMissingForm>(false), "");
}

TEST(StoredLayout, FaultsInTheLayoutFailAtLoad)
{
    EXPECT_EQ(loadError<TUnknownHandlerForm>(),
        "TUnknownHandlerForm has no handler NoSuchHandler(Sender) for the click of B");
    EXPECT_EQ(loadError<TMisspeltPropertyForm>(),
        "The stored layout of TMisspeltPropertyForm is faulty: B has no property txt");
    EXPECT_NE(loadError<TUnknownClassForm>().find("The stored layout of TUnknownClassForm is faulty: "),
        std::string::npos);
    EXPECT_NE(loadError<TUnknownTabStopForm>().find("The stored layout of TUnknownTabStopForm is faulty: "),
        std::string::npos);
}

TEST(StoredLayout, GivesTheFormItsPlaceAndControlsAndBindsHandlersByName)
{
    TTestForm form;
    platform::loadStoredLayout(form, true);
    form.layoutLoaded();

    EXPECT_EQ(form.objectName(), "TestForm");
    EXPECT_EQ(form.geometry(), QRect(10, 20, 300, 200));
    EXPECT_EQ(form.CountButton->geometry(), QRect(10, 90, 80, 30));
    EXPECT_EQ(form.TestTimer->interval(), 10);
    EXPECT_FALSE(form.TestTimer->isActive());
    form.CountButton->click();
    form.CountButton->click();
    EXPECT_EQ(form.clicks, 2);
}

// Qt Designer's plugins (QtQuick's maps QtQuick and QtQml) are for controls the loader never
// makes: none is loaded, and Qt's plugin folders are as they were.
TEST(StoredLayout, LoadsNoDesignerPlugin)
{
    const QStringList libraryPaths = QCoreApplication::libraryPaths();
    TTestForm form;
    platform::loadStoredLayout(form, true);

    EXPECT_EQ(QCoreApplication::libraryPaths(), libraryPaths);
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    EXPECT_FALSE(maps.readAll().contains("/plugins/designer/"));
}

} // namespace
