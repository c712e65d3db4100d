// SPDX-License-Identifier: MIT

#include "platform/qt/AccessibleInterfaces.h"

#include "platform/qt/AccessibleImage.h"
#include "platform/qt/FormWindow.h"
#include "platform/qt/ImageWidget.h"

#include <QAccessibleWidget>

namespace platform {

namespace {

// Qt asks with each class name of the object's chain in turn: our widgets have no meta-object
// of their own, so they are asked for as "QWidget".
QAccessibleInterface* ourInterface(const QString& className, QObject* object)
{
    if (className != QLatin1String("QWidget"))
        return nullptr;
    if (auto* window = dynamic_cast<FormWindow*>(object))
        return new QAccessibleWidget(window, QAccessible::Window);
    if (auto* image = dynamic_cast<ImageWidget*>(object))
        return new AccessibleImage(*image);
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    QAccessible::installFactory(ourInterface);
}

} // namespace platform
