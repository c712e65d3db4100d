// SPDX-License-Identifier: MIT

#include "platform/DebugLog.h"

#include "platform/ProgramName.h"

#include <algorithm>

namespace platform {

namespace {

constexpr std::string_view argumentPrefix = "--debug-log=";

// The length of the UTF-8 character that text begins with, or 0 where its first byte begins
// none.
std::size_t characterLength(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    // 0x80 to 0xbf only continue a character, 0xc0 and 0xc1 could only begin overlong forms, and
    // from 0xf5 on the value would pass U+10FFFF.
    const std::size_t length = lead < 0x80 ? 1
        : lead < 0xc2                      ? 0
        : lead < 0xe0                      ? 2
        : lead < 0xf0                      ? 3
        : lead < 0xf5                      ? 4
                                           : 0;
    // A character cut off by the end of the text counts as none; the loop below relies on this to
    // stay inside the text.
    if (length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xc0) != 0x80)
            return 0;
    }
    return length;
}

// C0, DEL, and C1 (U+0080 to U+009F, two bytes in UTF-8).
bool isControl(std::string_view character)
{
    const auto first = static_cast<unsigned char>(character.front());
    if (character.size() == 1)
        return first < 0x20 || first == 0x7f;
    // U+0085 is c2 85 and counts; U+00A0 is c2 a0 and does not.
    return character.size() == 2 && first == 0xc2 && static_cast<unsigned char>(character[1]) < 0xa0;
}

std::string escapeOf(unsigned char byte)
{
    switch (byte) {
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    default: {
        constexpr std::string_view digits = "0123456789abcdef";
        // The high half of the byte comes first: 0x1b gives \x1b.
        return { '\\', 'x', digits[byte >> 4], digits[byte & 0xf] };
    }
    }
}

} // namespace

std::optional<std::string> DebugLog::namedFile(
    const std::vector<std::string>& arguments, const std::string& programName)
{
    // Searched from the back, so that the last such argument wins. One with nothing after the "="
    // still counts: it gives an empty name, and the environment is not asked.
    for (auto it = arguments.rbegin(); it != arguments.rend(); ++it) {
        if (it->starts_with(argumentPrefix))
            return it->substr(argumentPrefix.size());
    }
    return programEnvironment(programName + "_debuglog");
}

void DebugLog::write(std::string_view record)
{
    // Taken before isOpen() is asked, since another thread's write may close the log.
    const std::lock_guard turn(m_writing);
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

std::string DebugLog::escaped(std::string_view message)
{
    std::string text;
    text.reserve(message.size());
    while (!message.empty()) {
        const std::size_t length = characterLength(message);
        // A byte that begins no character is taken alone, so the loop always moves on. For c3 28,
        // the 28 continues nothing: c3 becomes \xc3, and the next turn keeps 28 as "(".
        const std::string_view character = message.substr(0, std::max<std::size_t>(length, 1));
        if (length == 0 || isControl(character)) {
            for (const char byte : character)
                text += escapeOf(static_cast<unsigned char>(byte));
        } else if (character == "\\") {
            // Doubled, so that a backslash and an "n" in the message differ from an escaped line
            // break.
            text += "\\\\";
        } else {
            text += character;
        }
        message.remove_prefix(character.size());
    }
    return text;
}

bool DebugLog::repeatsAnotherThread(std::string_view message, std::chrono::steady_clock::time_point now)
{
    const std::lock_guard turn(m_remembering);
    const std::thread::id thread = std::this_thread::get_id();
    // A repeat returns without renewing the time, so the second runs from the report remembered,
    // not from its latest repeat. The same thread's repeats are never held back.
    if (message == m_lastMessage && thread != m_lastThread && now - m_lastTime < std::chrono::seconds(1))
        return true;
    m_lastMessage = message;
    m_lastThread = thread;
    m_lastTime = now;
    return false;
}

DebugLog::~DebugLog()
{
    close();
}

} // namespace platform
