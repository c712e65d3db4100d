// SPDX-License-Identifier: MIT

#include "platform/Backtrace.h"

#include <cstdlib>
#include <cxxabi.h>
#include <execinfo.h>
#include <memory>

namespace platform {

namespace {

// backtrace_symbols gives "binary(mangled+0x1f) [0x...]": demangle the part in parentheses.
std::string readable(const char* symbol)
{
    std::string line(symbol);
    const auto open = line.find('(');
    const auto plus = line.find('+', open);
    // Without a name before the offset, as in "app(+0x1f) [0x...]", there is nothing to demangle.
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1)
        return line;
    const std::string mangled = line.substr(open + 1, plus - open - 1);
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
    // A C name such as main is not a mangled one: the call fails and the line stays as it came.
    if (status != 0 || !name)
        return line;
    return line.substr(0, open + 1) + name.get() + line.substr(plus);
}

} // namespace

Backtrace Backtrace::capture(int callersLeftOut)
{
    Backtrace trace;
    // Frame 0 is capture itself: with callersLeftOut 2, lines() starts at frame 3, and gives
    // nothing when m_depth is 3 or less.
    trace.m_first = 1 + callersLeftOut;
    // Takes addresses only; looking up their names waits until lines() is called.
    trace.m_depth = ::backtrace(trace.m_frames.data(), static_cast<int>(trace.m_frames.size()));
    return trace;
}

std::vector<std::string> Backtrace::lines() const
{
    std::vector<std::string> result;
    // One allocation holds the array and its strings, so only the array is freed.
    std::unique_ptr<char*, decltype(&std::free)> symbols(
        ::backtrace_symbols(m_frames.data(), m_depth), &std::free);
    if (!symbols)
        return result;
    for (int i = m_first; i < m_depth; ++i)
        result.push_back(readable(symbols.get()[i]));
    return result;
}

} // namespace platform
