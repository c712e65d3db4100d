// SPDX-License-Identifier: MIT

#pragma once

#include "platform/Control.h"
#include "platform/Form.h"
#include "platform/Toolkit.h"
#include "platform/qt/ErrorBox.h"

#include <QApplication>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <memory>
#include <string>

// What the neutral platform classes hold of Qt, for the Qt toolkit's files and Qt's own tests.
namespace platform {

struct NativeControl {
    QPointer<QWidget> widget; // a child of the form's window, which deletes it
    QString description; // ahead of the widget's own until the change is told
    bool descriptionChangeToTell = false;
};

struct NativeWindow {
    std::unique_ptr<QWidget> window;
};

struct NativeApplication {
    int& argc;
    char** argv;
    std::string title;
    QtMessageHandler previousHandler = nullptr;
    // While the GUI starts: what the program says if it does not.
    std::string guiStartFailure;
    std::unique_ptr<QApplication> gui;
    // Released before the GUI:
    std::unique_ptr<ErrorBox> errorBox;
};

// The widget as a control of its form's window: its name, its place, the layout's accessible
// texts.
NativePtr<NativeControl> placed(QWidget* widget, const ControlDescription& description);

inline QWidget& widgetOf(const Control& control)
{
    return *control.native().widget;
}

inline QWidget& windowOf(const Form& form)
{
    return *form.native().window;
}

// Boxes between the picture's (left, top, right, bottom) and Qt's (left, top, width, height).
inline picture::Rect toRect(const QRect& box)
{
    return { box.left(), box.top(), box.left() + box.width(), box.top() + box.height() };
}

inline QRect toQRect(const picture::Rect& box)
{
    return { box.left, box.top, static_cast<int>(box.width()), static_cast<int>(box.height()) };
}

inline QString toQString(const std::string& utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace platform
