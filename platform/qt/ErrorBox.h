// SPDX-License-Identifier: MIT

#pragma once

#include "platform/ErrorReport.h"

#include <QString>
#include <memory>

class QMessageBox;
class QWidget;

namespace platform {

// The error report's box: modal, with an error icon, OK (the default) and Cancel. Its loop
// keeps the other windows repainting and the timers ticking.
class ErrorBox {
public:
    ErrorBox();
    ~ErrorBox();
    ErrorBox(const ErrorBox&) = delete;
    ErrorBox& operator=(const ErrorBox&) = delete;

    // Shows the box over `window` (if any), its transient child, and waits for the answer: OK
    // ignores the error; Cancel, Esc and the close button kill the program. The box shows
    // `shown`; copying it takes `text`.
    ErrorAnswer ask(const QString& title, const QString& text, const QString& shown, const QWidget* window);

private:
    // One box serves every error: each new box would leave its rendered icon in Qt's pixmap
    // cache. Only an error reported while the box is open gets a box of its own.
    std::unique_ptr<QMessageBox> m_box;
};

} // namespace platform
