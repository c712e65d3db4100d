// SPDX-License-Identifier: MIT

#include "platform/qt/AccessibleInterfaces.h"

#include "platform/qt/AccessibleImage.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/ImageWidget.h"
#include "platform/qt/WrappingText.h"

#include <QAccessibleWidget>

namespace platform {

namespace {

// Qt asks with each class name of the object's chain in turn, ours before its own: our widgets
// have no meta-object of their own, so they are known by their type at the first name.
QAccessibleInterface* ourInterface(const QString& /*className*/, QObject* object)
{
    if (auto* window = dynamic_cast<FormWindow*>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    if (auto* image = dynamic_cast<ImageWidget*>(object))
        return new AccessibleImage(*image);
    // The error box's text: a screen reader reads an alert's labels when it opens.
    if (auto* text = dynamic_cast<WrappingText*>(object))
        return new QAccessibleWidget(text, QAccessible::StaticText);
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    QAccessible::installFactory(ourInterface);
}

} // namespace platform
