// Win32 side of InputFile: the file is opened by its UTF-16 path and kept open with
// others allowed to read it; the descriptor is a C runtime one over that handle, and
// positioned reads go through ReadFile with an offset, so no reader moves another's
// position.
#include "console/inputfile.h"

#include "console/cachedinput.h"
#include "console/win32text.h"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <system_error>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <qpdf/QPDFSystemError.hh>

namespace orbivane::console {
namespace {

// Turns a Win32 error code into the system's text for it, used in the messages InputError carries.
std::string errorText(DWORD error)
{
    return std::system_category().message(static_cast<int>(error));
}

// Maps a C runtime descriptor to the Win32 handle under it. The descriptor still owns the handle,
// so nothing here closes it.
HANDLE handleOf(int fd)
{
    return reinterpret_cast<HANDLE>(::_get_osfhandle(fd));
}

// Size as the handle reports it now; a failure becomes an EIO QPDFSystemError.
std::uint64_t sizeOf(HANDLE file)
{
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file, &size))
        throw QPDFSystemError("cannot read the input file", EIO);
    return static_cast<std::uint64_t>(size.QuadPart);
}

// Builds a FileStamp from the volume serial, file index, size and last write time. Each 64-bit
// value is joined from its high and low halves: nFileSizeHigh 1 and nFileSizeLow 16 give
// 4294967312.
FileStamp stampFrom(const BY_HANDLE_FILE_INFORMATION &info)
{
    return {info.dwVolumeSerialNumber,
            (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow,
            (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow,
            static_cast<std::int64_t>(
                (static_cast<std::uint64_t>(info.ftLastWriteTime.dwHighDateTime) << 32)
                | info.ftLastWriteTime.dwLowDateTime)};
}

} // namespace

// Stamp of an open descriptor, or nullopt when Windows cannot describe its handle.
std::optional<FileStamp> stampOf(int fd)
{
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(handleOf(fd), &info))
        return std::nullopt;
    return stampFrom(info);
}

// Reads at an absolute offset carried in an OVERLAPPED, split into two 32-bit halves, so the
// descriptor's own position is neither used nor moved. Returns less than length only at end of
// file.
std::size_t readFully(int fd, char *buffer, std::size_t length, std::uint64_t offset)
{
    const HANDLE file = handleOf(fd);
    std::size_t got = 0;
    while (got < length) {
        const std::uint64_t at = offset + got;
        OVERLAPPED position{};
        position.Offset = static_cast<DWORD>(at & 0xffffffffu);
        position.OffsetHigh = static_cast<DWORD>(at >> 32);
        // ReadFile takes a DWORD count, so one call asks for at most 2^30 bytes; a 3 GiB request
        // becomes three calls.
        const DWORD ask = static_cast<DWORD>(std::min<std::size_t>(length - got, 1u << 30));
        DWORD n = 0;
        if (!::ReadFile(file, buffer + got, ask, &n, &position)) {
            // A positioned read at or past the end may fail with this code instead of returning 0
            // bytes; both end the loop.
            if (::GetLastError() == ERROR_HANDLE_EOF)
                break;
            throw QPDFSystemError("cannot read the input file", EIO);
        }
        if (n == 0)
            break;
        got += n;
    }
    return got;
}

void closeDescriptor(int fd) noexcept
{
    ::_close(fd);
}

InputFile::InputFile(const std::string &path)
{
    // Backup semantics let a folder open too, so it is told apart from a missing file.
    const HANDLE file = ::CreateFileW(widePath(path).c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    // Missing names and broken paths get their own messages; any other code is reported with the
    // system's text.
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_NOT_FOUND || error == ERROR_INVALID_NAME)
            throw InputError("input file does not exist");
        if (error == ERROR_PATH_NOT_FOUND || error == ERROR_DIRECTORY)
            throw InputError("input file does not exist (a part of its path is not a folder)");
        throw InputError("cannot open the input file (" + errorText(error) + ")");
    }
    BY_HANDLE_FILE_INFORMATION info{};
    // Until _open_osfhandle succeeds no descriptor owns the handle, so each failure closes it
    // here.
    if (!::GetFileInformationByHandle(file, &info)) {
        const DWORD error = ::GetLastError();
        ::CloseHandle(file);
        throw InputError("cannot read the input file (" + errorText(error) + ")");
    }
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        ::CloseHandle(file);
        throw InputError("input is a folder, not a PDF file");
    }
    // Pipes, consoles and devices are refused.
    if (::GetFileType(file) != FILE_TYPE_DISK) {
        ::CloseHandle(file);
        throw InputError("input is not a regular file");
    }
    // The descriptor takes over the handle; from here on only _close releases it.
    m_fd = ::_open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDONLY | _O_BINARY);
    if (m_fd < 0) {
        ::CloseHandle(file);
        throw InputError("cannot open the input file (too many open files)");
    }
    // Size and stamp come from the same information read at open, so they describe the same
    // moment.
    m_size = (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    // Windows has no permission bits; read-only is the one the attributes carry.
    m_mode = (info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0 ? 0444u : 0666u;
    m_stamp = stampFrom(info);
}

InputFile::~InputFile()
{
    if (m_fd >= 0)
        ::_close(m_fd);
}

std::shared_ptr<InputSource> InputFile::prefixReader(const std::string &description,
                                                     std::uint64_t length) const
{
    // The reader gets a duplicate, not m_fd, so closing one leaves the other open. Its length is
    // clipped to the size read at open.
    const int copy = ::_dup(m_fd);
    if (copy < 0)
        throw QPDFSystemError("cannot read the input file", errno);
    return cachedReader(copy, std::min(length, m_size), description);
}

std::shared_ptr<InputSource> readerFor(int fd, const std::string &description)
{
    // Unlike prefixReader, the size is read from the handle now, before duplicating.
    const std::uint64_t size = sizeOf(handleOf(fd));
    const int copy = ::_dup(fd);
    if (copy < 0)
        throw QPDFSystemError("cannot read the input file", errno);
    return cachedReader(copy, size, description);
}

} // namespace orbivane::console
