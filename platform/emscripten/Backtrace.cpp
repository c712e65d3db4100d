// SPDX-License-Identifier: MIT

// The backtrace in the browser: the JavaScript engine's stack, whose WebAssembly frames carry
// the function names the module keeps (linked with --profiling-funcs), demangled. Its lines are
// taken at capture: a frame is a line of text, kept once for the program's life.

#include "platform/Backtrace.h"

#include <cstdlib>
#include <cxxabi.h>
#include <emscripten.h>
#include <memory>
#include <set>
#include <sstream>

namespace platform {

namespace {

// Each distinct frame line once: there are only as many as the program has call sites.
const std::string* kept(const std::string& line)
{
    static std::set<std::string> lines;
    return &*lines.insert(line).first;
}

// "    at _ZN6TForm112Button1ClickEPN8platform6ObjectE (autobus.wasm:...)": the name demangled.
std::string readable(const std::string& frame)
{
    std::string line = frame.substr(frame.find_first_not_of(' '));
    if (line.starts_with("at "))
        line.erase(0, 3);
    const std::string name = line.substr(0, line.find(' '));
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status), &std::free);
    if (status != 0 || !demangled)
        return line;
    return demangled.get() + line.substr(name.size());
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
    std::istringstream lines(callStack());
    std::string line;
    // The engine's own frames and those of the call stack's reading come first, up to this one.
    bool captured = false;
    int leftOut = callersLeftOut;
    while (std::getline(lines, line) && trace.m_depth < static_cast<int>(trace.m_frames.size())) {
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
