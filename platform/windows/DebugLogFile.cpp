// SPDX-License-Identifier: MIT

// The debug log's file on Windows: the C runtime's descriptors over the API's handles, with
// the path in UTF-16.

#include "platform/DebugLog.h"
#include "platform/windows/DevicePath.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

namespace platform {

namespace {

std::wstring utf16Of(const std::string& utf8)
{
    const int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring utf16(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), utf16.data(), size);
    return utf16;
}

// A console or a pipe is accepted by its type alone; on a disk the attributes must be readable and
// not a folder's. An unknown type is refused.
bool canTakeTheLog(int fd)
{
    const auto file = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    const DWORD type = GetFileType(file);
    if (type == FILE_TYPE_CHAR || type == FILE_TYPE_PIPE)
        return true;
    BY_HANDLE_FILE_INFORMATION information {};
    return type == FILE_TYPE_DISK && GetFileInformationByHandle(file, &information)
        && (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

} // namespace

// Opened for appending only: each WriteFile lands at the end as one piece, whoever else writes
// to the file.
void DebugLog::open(const std::string& path)
{
    // A log already open keeps its descriptor, which a second one would otherwise replace
    // unclosed.
    if (path.empty() || m_fd >= 0)
        return;
    const std::wstring name = utf16Of(path);
    if (namesADevice(name))
        return;
    // Without FILE_WRITE_DATA the system itself puts each write at the end. OPEN_ALWAYS creates a
    // missing file and keeps what an existing one holds.
    HANDLE file = CreateFileW(name.c_str(), FILE_APPEND_DATA | SYNCHRONIZE,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL,
        nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    // From here the descriptor owns the handle, so _close ends both; only when this fails is the
    // handle still ours to close.
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_APPEND | _O_WRONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(file);
        return;
    }
    if (!canTakeTheLog(fd)) {
        _close(fd);
        return;
    }
    m_fd = fd;
}

void DebugLog::close()
{
    if (m_fd >= 0)
        _close(m_fd);
    // Lets open() work again and makes a second close() do nothing.
    m_fd = -1;
}

// Goes on after a short write: of 10 bytes with 4 written, the next call sends the 6 from offset
// 4. A result below the text's size means that a write failed or took nothing.
std::size_t DebugLog::writeWhole(std::string_view text)
{
    const auto file = reinterpret_cast<HANDLE>(_get_osfhandle(m_fd));
    std::size_t total = 0;
    while (total < text.size()) {
        DWORD written = 0;
        if (!WriteFile(file, text.data() + total, static_cast<DWORD>(text.size() - total), &written, nullptr)
            || written == 0)
            break;
        total += written;
    }
    return total;
}

} // namespace platform
