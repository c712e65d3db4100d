// SPDX-License-Identifier: MIT

#pragma once

#include "platform/Form.h"

#include <QByteArray>

namespace platform {

// Whether a dynamic property of a control names one of its events' handlers: "OnClick" of a
// button, "OnTimer" of a timer.
bool isEventProperty(const QObject& control, const QByteArray& property);

// Binds the events of the form's controls to the form's handlers by the names those
// properties hold: the handler "<name>(QObject*)" in the form's table of methods, run with the
// control as its Sender. Throws when the form has no handler of that name.
void bindEvents(Form& form);

} // namespace platform
