/*
 * POSIX side of the input-file seam: the constructor opens the path read-only, refuses anything
 * but a regular file, and keeps the descriptor, size, mode and stamp from that single fstat. Every
 * read goes through readFully, whose pread never moves a shared file position. Each qpdf reader is
 * built by cachedReader over its own duplicated descriptor and a byte limit.
 */
#include "console/inputfile.h"

#include "console/cachedinput.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <qpdf/QPDFSystemError.hh>

namespace orbivane::console {
namespace {

std::string errorText(int error)
{
    return std::generic_category().message(error);
}

// Seconds and nanoseconds become one count: 3 s and 5 ns give 3000000005.
FileStamp stampFrom(const struct stat &info)
{
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::uint64_t>(info.st_size),
            static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000
                + static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
}

} // namespace

std::optional<FileStamp> stampOf(int fd)
{
    struct stat info
    {
    };
    if (::fstat(fd, &info) != 0)
        return std::nullopt;
    return stampFrom(info);
}

// pread, retrying interrupted and short reads.
std::size_t readFully(int fd, char *buffer, std::size_t length, std::uint64_t offset)
{
    std::size_t got = 0;
    while (got < length) {
        // The offset advances by what was already read, so a short read resumes where it stopped.
        const ssize_t n = ::pread(fd, buffer + got, length - got, static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw QPDFSystemError("cannot read the input file", errno);
        // End of file: the caller gets fewer than `length` bytes.
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

void closeDescriptor(int fd) noexcept
{
    ::close(fd);
}

InputFile::InputFile(const std::string &path)
{
    // O_NONBLOCK: opening a FIFO must not hang; it is refused below anyway.
    m_fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (m_fd < 0) {
        // errno is saved at once so the checks below test the open's own error.
        const int error = errno;
        if (error == ENOENT)
            throw InputError("input file does not exist");
        if (error == ENOTDIR)
            throw InputError("input file does not exist (a part of its path is not a folder)");
        throw InputError("cannot open the input file (" + errorText(error) + ")");
    }
    struct stat info
    {
    };
    if (::fstat(m_fd, &info) != 0) {
        // Saved before close, which may overwrite errno.
        const int error = errno;
        ::close(m_fd);
        throw InputError("cannot read the input file (" + errorText(error) + ")");
    }
    // The folder test only picks the message; past this check O_NONBLOCK is cleared, so later
    // reads block normally.
    if (S_ISDIR(info.st_mode) || !S_ISREG(info.st_mode)) {
        ::close(m_fd);
        throw InputError(S_ISDIR(info.st_mode) ? "input is a folder, not a PDF file"
                                               : "input is not a regular file");
    }
    ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) & ~O_NONBLOCK);
    m_size = static_cast<std::uint64_t>(info.st_size);
    m_mode = static_cast<unsigned>(info.st_mode);
    // Taken from the same fstat as the size, before any byte is read.
    m_stamp = stampFrom(info);
}

InputFile::~InputFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

std::shared_ptr<InputSource> InputFile::prefixReader(const std::string &description,
                                                     std::uint64_t length) const
{
    const int copy = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        throw QPDFSystemError("cannot read the input file", errno);
    // A `length` past the end is cut to the size seen at open, so the reader never claims more
    // than the file had.
    return cachedReader(copy, std::min(length, m_size), description);
}

std::shared_ptr<InputSource> readerFor(int fd, const std::string &description)
{
    struct stat info
    {
    };
    // The size comes from a fresh fstat, so this reader sees the file's current length, not the
    // length at open.
    if (::fstat(fd, &info) != 0)
        throw QPDFSystemError("cannot read the input file", errno);
    const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        throw QPDFSystemError("cannot read the input file", errno);
    return cachedReader(copy, static_cast<std::uint64_t>(info.st_size), description);
}

} // namespace orbivane::console
