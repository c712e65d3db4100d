#pragma once

#include "platform/Form.h"

#include <QString>

namespace platform {

// The index of the form's handler "<name>(QObject*)" in its table of methods, for the event
// of a control; throws when the form has no such handler.
int handlerIndex(const Form& form, const QString& name, const QString& control, const char* event);

// Runs the handler with the control as its Sender. An error the handler raises ends it here
// and goes to the application's default error report: nothing escapes into the event loop.
void dispatchEvent(Form& form, int handler, QObject* sender);

} // namespace platform
