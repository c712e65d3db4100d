// SPDX-License-Identifier: MIT

// The backtrace on Windows: the return addresses from CaptureStackBackTrace, each named by the
// exported symbol of its module that starts its function (the program exports its symbols,
// stripped or not), demangled. Where the function starts comes from the image's function table:
// the export nearest before an address may be another function, the one that holds it being
// unexported. A frame that no export names is printed as its module and offset.

#include "platform/Backtrace.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <optional>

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

// Where the function that holds the address starts, as an offset in its image, from the
// image's function table (x64's .pdata); none when the table has no entry for it.
std::optional<DWORD> functionStart(const BYTE* base, const BYTE* address)
{
    DWORD64 imageBase = 0;
    const RUNTIME_FUNCTION* function
        = RtlLookupFunctionEntry(reinterpret_cast<DWORD64>(address), &imageBase, nullptr);
    if (!function || imageBase != reinterpret_cast<DWORD64>(base))
        return std::nullopt;
    return function->BeginAddress;
}

struct Export {
    const char* name = nullptr;
    DWORD address = 0;
};

// The export nearest before the address and not before `from`; no name when there is none.
Export exportBetween(const BYTE* base, DWORD from, DWORD address)
{
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* headers = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& directory
        = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    if (directory.VirtualAddress == 0 || directory.Size == 0)
        return {};
    const auto* exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + directory.VirtualAddress);
    const auto* functions = reinterpret_cast<const DWORD*>(base + exports->AddressOfFunctions);
    const auto* names = reinterpret_cast<const DWORD*>(base + exports->AddressOfNames);
    const auto* ordinals = reinterpret_cast<const WORD*>(base + exports->AddressOfNameOrdinals);
    Export best { nullptr, from };
    for (DWORD i = 0; i < exports->NumberOfNames; ++i) {
        const DWORD function = functions[ordinals[i]];
        if (function <= address && function >= best.address)
            best = { reinterpret_cast<const char*>(base + names[i]), function };
    }
    return best.name ? best : Export {};
}

// "(name+0x1f) ": the export that starts the frame's function and the return address's offset
// from it; "(+0x1a2b3) ", its offset in the module, when no export does.
std::string nameAndOffset(const BYTE* base, const BYTE* inside)
{
    const auto address = static_cast<DWORD>(inside - base);
    const std::optional<DWORD> function = functionStart(base, inside);
    const Export named = function ? exportBetween(base, *function, address) : Export {};
    char plus[32];
    std::snprintf(plus, sizeof plus, "+0x%lx) ", static_cast<unsigned long>(address + 1 - named.address));
    return "(" + (named.name ? demangled(named.name) : std::string()) + plus;
}

std::string frameLine(void* returnAddress)
{
    // The return address lies after the call, maybe past the end of the calling function: one
    // byte back is inside it.
    const BYTE* inside = static_cast<const BYTE*>(returnAddress) - 1;
    HMODULE module = nullptr;
    char address[32];
    std::snprintf(address, sizeof address, "[%p]", returnAddress);
    if (!GetModuleHandleExW(
            GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
            reinterpret_cast<LPCWSTR>(inside), &module))
        return address;
    return moduleName(module) + nameAndOffset(reinterpret_cast<const BYTE*>(module), inside) + address;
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
