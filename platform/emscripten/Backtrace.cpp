// SPDX-License-Identifier: MIT

// The backtrace in the browser: the JavaScript engine's stack, whose WebAssembly frames are
// named from the symbol map the page loads for the debug log (Module.autobusFunctionNames, by
// function index); the module carries no names. Its lines are taken at capture: a frame is a
// line of text, kept once for the program's life.

#include "platform/Backtrace.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <emscripten.h>
#include <set>
#include <string>
#include <string_view>

namespace platform {

namespace {

// Each distinct frame line once: there are only as many as the program has call sites.
const std::string* kept(const std::string& line)
{
    static std::set<std::string> lines;
    return &*lines.insert(line).first;
}

// NOLINTBEGIN: JavaScript.
// The name of the function of that index into the buffer; 0 when the page has none for it.
EM_JS(int, functionName, (int index, char* name, int size), {
    var names = Module['autobusFunctionNames'];
    var found = names && names.get(index);
    if (!found)
        return 0;
    stringToUTF8(found, name, size);
    return 1;
});
// NOLINTEND

// "    at http://.../autobus.wasm:wasm-function[383]:0x1c2d3" becomes
// "TForm1::Button1Click(platform::Object*) (http://.../autobus.wasm:wasm-function[383]:0x1c2d3)";
// the linker wrote the names demangled, so the module needs no demangler.
std::string readable(const std::string& frame)
{
    std::string line = frame.substr(frame.find_first_not_of(' '));
    if (line.starts_with("at "))
        line.erase(0, 3);
    constexpr std::string_view marker = "wasm-function[";
    const auto at = line.find(marker);
    if (at == std::string::npos || line.find(' ') != std::string::npos)
        return line;
    std::array<char, 1024> name {};
    if (functionName(std::atoi(line.c_str() + at + marker.size()), name.data(), static_cast<int>(name.size()))
        == 0)
        return line;
    return std::string(name.data()) + " (" + line + ")";
}

std::string callStack()
{
    const int size = emscripten_get_callstack(EM_LOG_JS_STACK, nullptr, 0);
    std::string text(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    if (size > 0)
        emscripten_get_callstack(EM_LOG_JS_STACK, text.data(), size);
    // Up to the terminating NUL the call writes.
    if (const auto end = text.find('\0'); end != std::string::npos)
        text.resize(end);
    return text;
}

} // namespace

Backtrace Backtrace::capture(int callersLeftOut)
{
    Backtrace trace;
    const std::string stack = callStack();
    // The engine's own frames and those of the call stack's reading come first, up to this one.
    bool captured = false;
    int leftOut = callersLeftOut;
    // Split by hand: a string stream would bring the whole of the locales into the module.
    for (std::size_t start = 0;
         start < stack.size() && trace.m_depth < static_cast<int>(trace.m_frames.size());) {
        const std::size_t end = std::min(stack.find('\n', start), stack.size());
        const std::string line = stack.substr(start, end - start);
        start = end + 1;
        if (line.find_first_not_of(' ') == std::string::npos)
            continue;
        const std::string frame = readable(line);
        if (!captured) {
            captured = frame.starts_with("platform::Backtrace::capture");
            continue;
        }
        if (leftOut > 0) {
            --leftOut;
            continue;
        }
        trace.m_frames[static_cast<std::size_t>(trace.m_depth++)]
            = const_cast<std::string*>(kept(frame)); // NOLINT(cppcoreguidelines-pro-type-const-cast)
    }
    return trace;
}

std::vector<std::string> Backtrace::lines() const
{
    std::vector<std::string> result;
    for (int i = m_first; i < m_depth; ++i)
        result.push_back(*static_cast<const std::string*>(m_frames[static_cast<std::size_t>(i)]));
    return result;
}

} // namespace platform
