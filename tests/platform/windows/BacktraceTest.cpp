// SPDX-License-Identifier: MIT

// The backtrace on Windows names a frame only after the function that holds it. Functions that
// are not exported, laid out right after one that is, are printed as their module and offset,
// never as the exported function before them; the exported one keeps its name.

#include "platform/Backtrace.h"
#include "platform/Exception.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// The return addresses the trace must hold, each recorded by the function called from there.
struct Route {
    void* intoExported = nullptr;
    void* intoStatic = nullptr;
    void* intoLambda = nullptr;
};

// Exported, as the test program exports its functions as the program does.
namespace traced {
void raiseThroughHiddenFunctions(Route& route);
} // namespace traced

namespace {

[[gnu::noinline, noreturn]] void raiseHere(Route& route)
{
    route.intoLambda = __builtin_return_address(0);
    throw platform::Exception("raised");
}

// The linker lays out the sections named .text$suffix in the order of their suffixes: the
// exported function (traced_1) right before these two (traced_2, traced_3), the export before them.
const auto hiddenLambda = [](Route & route) __attribute__((noinline, section(".text$traced_3")))
{
    route.intoStatic = __builtin_return_address(0);
    raiseHere(route);
};

[[gnu::noinline, gnu::section(".text$traced_2")]] void hiddenStatic(Route& route)
{
    route.intoExported = __builtin_return_address(0);
    hiddenLambda(route);
}

} // namespace

namespace traced {

[[gnu::noinline, gnu::section(".text$traced_1")]] void raiseThroughHiddenFunctions(Route& route)
{
    hiddenStatic(route);
    asm volatile(""); // no jump in place of the call: this function stays a frame of its own
}

} // namespace traced

namespace {

const char* const program = "backtrace_test.exe";

std::uintptr_t offsetInProgram(const void* address)
{
    return reinterpret_cast<std::uintptr_t>(address)
        - reinterpret_cast<std::uintptr_t>(GetModuleHandleW(nullptr));
}

std::string bracketed(const void* address)
{
    char text[32];
    std::snprintf(text, sizeof text, "[%p]", address);
    return text;
}

std::string unnamedFrame(const void* address)
{
    char offset[32];
    std::snprintf(
        offset, sizeof offset, "(+0x%llx) ", static_cast<unsigned long long>(offsetInProgram(address)));
    return program + std::string(offset) + bracketed(address);
}

std::string namedFrame(const std::string& name, const void* function, const void* address)
{
    char offset[32];
    std::snprintf(offset, sizeof offset, "+0x%llx) ",
        static_cast<unsigned long long>(offsetInProgram(address) - offsetInProgram(function)));
    return program + ("(" + name) + offset + bracketed(address);
}

// The line of the frame whose return address is the given one, or "" when there is none.
std::string frameAt(const std::vector<std::string>& lines, const void* address)
{
    const std::string ending = " " + bracketed(address);
    for (const std::string& line : lines)
        if (line.size() > ending.size() && line.ends_with(ending))
            return line;
    return "";
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += "\n  " + line;
    return text;
}

TEST(Backtrace, NamesAFrameOnlyAfterTheExportedFunctionThatHoldsIt)
{
    const auto* exported = reinterpret_cast<const void*>(&traced::raiseThroughHiddenFunctions);
    // What makes the fault show: the exported function lies before the unexported ones.
    ASSERT_LT(offsetInProgram(exported), offsetInProgram(reinterpret_cast<const void*>(&hiddenStatic)));
    Route route;
    std::vector<std::string> lines;
    try {
        traced::raiseThroughHiddenFunctions(route);
    } catch (const platform::Exception& error) {
        lines = error.raisedAt().lines();
    }
    ASSERT_FALSE(lines.empty());
    SCOPED_TRACE("the backtrace:" + joined(lines));
    EXPECT_EQ(frameAt(lines, route.intoLambda), unnamedFrame(route.intoLambda));
    EXPECT_EQ(frameAt(lines, route.intoStatic), unnamedFrame(route.intoStatic));
    EXPECT_EQ(frameAt(lines, route.intoExported),
        namedFrame("traced::raiseThroughHiddenFunctions(Route&)", exported, route.intoExported));
}

} // namespace
