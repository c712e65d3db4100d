// SPDX-License-Identifier: MIT

#include "platform/DebugLog.h"

#include "platform/ProgramName.h"

namespace platform {

namespace {

constexpr std::string_view argumentPrefix = "--debug-log=";

} // namespace

std::optional<std::string> DebugLog::namedFile(
    const std::vector<std::string>& arguments, const std::string& programName)
{
    for (auto it = arguments.rbegin(); it != arguments.rend(); ++it) {
        if (it->starts_with(argumentPrefix))
            return it->substr(argumentPrefix.size());
    }
    return programEnvironment(programName + "_debuglog");
}

void DebugLog::write(std::string_view record)
{
    if (!isOpen())
        return;
    std::string text(m_cut ? cutMark : std::string_view());
    text += record;
    if (!text.ends_with('\n'))
        text += '\n';
    // Nothing written leaves the log as it was; the mark, written in part, is due again.
    if (const std::size_t written = writeWhole(text); written > 0)
        m_cut = written < text.size();
}

DebugLog::~DebugLog()
{
    close();
}

} // namespace platform
