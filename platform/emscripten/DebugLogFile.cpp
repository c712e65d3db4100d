// SPDX-License-Identifier: MIT

// The debug log in a page: the browser's console, one console message a record. A page has no
// files of its own: "console" is the one log it opens, and any other name gives no log.

#include "platform/DebugLog.h"

#include <emscripten.h>

#include <string>

namespace platform {

namespace {

constexpr int consoleLog = 2;

// NOLINTBEGIN: JavaScript.
EM_JS(void, writeToConsole, (const char* record), { console.error(UTF8ToString(record)); });
// NOLINTEND

} // namespace

void DebugLog::open(const std::string& path)
{
    if (path == "console")
        m_fd = consoleLog;
}

void DebugLog::close()
{
    m_fd = -1;
}

// One message a record, without the line break that ends it.
std::size_t DebugLog::writeWhole(std::string_view text)
{
    std::string record(text);
    if (record.ends_with('\n'))
        record.pop_back();
    writeToConsole(record.c_str());
    return text.size();
}

} // namespace platform
