#pragma once

#include <QString>

namespace platform {

// The text of the default error report's box: the message, a full stop unless it is empty or
// has one, an empty line and the two choices.
QString errorReportText(const QString& message);

enum class ErrorAnswer { Ignore, Kill };

// Shows the error box modally and waits for the answer. Its loop keeps the other windows
// repainting and the timers ticking. OK ignores the error; Cancel, Esc and the close
// button kill the program.
ErrorAnswer askAboutError(const QString& title, const QString& text);

} // namespace platform
