// SPDX-License-Identifier: MIT

#include "platform/ErrorReport.h"

namespace platform {

// "Disk full" becomes "Disk full." while "Disk full." stays as it is; an empty message leaves the
// line breaks in front.
std::string errorReportText(const std::string& message)
{
    std::string text = message;
    if (!text.empty() && !text.ends_with('.'))
        text += '.';
    return text + "\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program.";
}

} // namespace platform
