// SPDX-License-Identifier: MIT

// The backtrace on Windows: the return addresses from CaptureStackBackTrace, each named by the
// exported symbol of its module that starts where its function starts (the program exports
// its symbols, stripped or not), demangled.

#include "platform/Backtrace.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace platform {

namespace {

std::string demangled(const char* name)
{
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(name, nullptr, nullptr, &status), &std::free);
    return status == 0 && readable ? readable.get() : name;
}

std::string moduleName(HMODULE module)
{
    wchar_t path[MAX_PATH] {};
    GetModuleFileNameW(module, path, MAX_PATH);
    const wchar_t* name = wcsrchr(path, L'\\') ? wcsrchr(path, L'\\') + 1 : path;
    char utf8[MAX_PATH * 3] {};
    WideCharToMultiByte(CP_UTF8, 0, name, -1, utf8, sizeof utf8, nullptr, nullptr);
    return utf8;
}

// The exported name at or before the address, or null; `start` gets its address.
const char* exportBefore(const BYTE* base, DWORD address, DWORD& start)
{
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory
        = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    if (directory.VirtualAddress == 0 || directory.Size == 0)
        return nullptr;
    const auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + directory.VirtualAddress);
    const auto* functions = reinterpret_cast<const DWORD*>(base + exports->AddressOfFunctions);
    const auto* names = reinterpret_cast<const DWORD*>(base + exports->AddressOfNames);
    const auto* ordinals = reinterpret_cast<const WORD*>(base + exports->AddressOfNameOrdinals);
    const char* best = nullptr;
    start = 0;
    for (DWORD i = 0; i < exports->NumberOfNames; ++i) {
        const DWORD function = functions[ordinals[i]];
        if (function <= address && function >= start) {
            start = function;
            best = reinterpret_cast<const char*>(base + names[i]);
        }
    }
    return best;
}

std::string frameLine(void* returnAddress)
{
    // The return address lies after the call: one byte back is inside the calling function.
    const BYTE* inside = static_cast<const BYTE*>(returnAddress) - 1;
    HMODULE module = nullptr;
    char address[32];
    std::snprintf(address, sizeof address, "[%p]", returnAddress);
    if (!GetModuleHandleExW(
            GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
            reinterpret_cast<LPCWSTR>(inside), &module))
        return address;
    const auto* base = reinterpret_cast<const BYTE*>(module);
    const auto offset = static_cast<DWORD>(inside - base);
    DWORD start = 0;
    const char* name = exportBefore(base, offset, start);
    char plus[32];
    std::snprintf(plus, sizeof plus, "+0x%lx) ", static_cast<unsigned long>(offset + 1 - start));
    if (!name)
        return moduleName(module) + " " + address;
    return moduleName(module) + "(" + demangled(name) + plus + address;
}

} // namespace

Backtrace Backtrace::capture(int callersLeftOut)
{
    Backtrace trace;
    trace.m_first = callersLeftOut;
    trace.m_depth
        = CaptureStackBackTrace(1, static_cast<DWORD>(trace.m_frames.size()), trace.m_frames.data(), nullptr);
    return trace;
}

std::vector<std::string> Backtrace::lines() const
{
    std::vector<std::string> result;
    // Wine may end the frames with junk after a null one.
    for (int i = m_first; i < m_depth && m_frames[static_cast<std::size_t>(i)]; ++i)
        result.push_back(frameLine(m_frames[static_cast<std::size_t>(i)]));
    return result;
}

} // namespace platform
