// SPDX-License-Identifier: MIT

#include "tests/platform/TestForms.h"

#include "platform/Application.h"
#include "platform/StoredLayout.h"

#include <gtest/gtest.h>

namespace {

// A form of a class that has no methods, built from the stored layout of that class.
std::string loadError(std::string_view className)
{
    // The form gets its class name from the method table, and the layout is looked up by it. With
    // no methods listed, a handler that the layout names cannot be found.
    const platform::MethodTable methods(className, {});
    platform::Form form(methods);
    try {
        platform::loadStoredLayout(form, platform::Application::instance());
    } catch (const platform::Exception& error) {
        return error.message();
    }
    // An empty result means that the layout loaded without a platform::Exception.
    return {};
}

TEST(StoredLayout, AFormWithoutItsLayoutFailsWhileEveryFormNeedsOne)
{
    EXPECT_EQ(
        loadError("TMissingForm"), "Resource TMissingForm not found: every form needs its own stored layout");
}

TEST(StoredLayout, FaultsInTheLayoutFailAtLoad)
{
    EXPECT_EQ(loadError("TUnknownHandlerForm"),
        "TUnknownHandlerForm has no handler NoSuchHandler(Sender) for the click of B");
    EXPECT_EQ(loadError("TMisspeltPropertyForm"),
        "The stored layout of TMisspeltPropertyForm is faulty: B has no property txt");
    // Only the part that names the form is compared; the wording after it is left open.
    EXPECT_NE(loadError("TUnknownClassForm").find("The stored layout of TUnknownClassForm is faulty: "),
        std::string::npos);
    EXPECT_NE(loadError("TUnknownTabStopForm").find("The stored layout of TUnknownTabStopForm is faulty: "),
        std::string::npos);
}

// Only a method that takes the Sender handles an event, whatever else the class lists.
TEST(StoredLayout, AMethodWithoutTheSenderHandlesNoEvent)
{
    // The method has the very name that the layout asks for, so only its parameters can keep it
    // from being bound.
    struct TArithmetic : platform::Form {
        using Form::Form;
        void NoSuchHandler(int /*a*/, int /*b*/) { }
    };
    // The table carries the name of the stored layout, not of the local struct, so that this
    // layout is the one loaded.
    const platform::MethodTable methods(
        "TUnknownHandlerForm", { platform::published("NoSuchHandler", &TArithmetic::NoSuchHandler) });
    TArithmetic form(methods);
    try {
        platform::loadStoredLayout(form, platform::Application::instance());
        ADD_FAILURE() << "bound a handler that takes no Sender";
    } catch (const platform::Exception& error) {
        EXPECT_EQ(
            error.message(), "TUnknownHandlerForm has no handler NoSuchHandler(Sender) for the click of B");
    }
}

TEST(StoredLayout, GivesTheFormItsPlaceAndControlsAndBindsHandlersByName)
{
    const auto form = platform::formFromStoredLayout<TTestForm>(platform::Application::instance());

    EXPECT_EQ(form->name(), "TestForm");
    // The four numbers are edges, not a size: this form is 300 wide and 200 high.
    EXPECT_EQ(form->geometry(), (picture::Rect { 10, 20, 310, 220 }));
    EXPECT_EQ(form->CountButton->geometry(), (picture::Rect { 10, 90, 90, 120 }));
    EXPECT_EQ(form->TestTimer->interval(), 10);
    EXPECT_FALSE(form->TestTimer->isActive());
    // Clicking the control instead of calling the handler shows that the name in the layout led to
    // CountButtonClick.
    form->CountButton->click();
    form->CountButton->click();
    EXPECT_EQ(form->clicks, 2);
}

} // namespace
