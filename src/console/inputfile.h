// The input PDF, opened once and only ever read.
//
// The same open file is measured, parsed and copied, so a file replaced under our
// feet cannot mix two versions. Parsing goes through readers (qpdf InputSources)
// that keep their own position and serve qpdf's many small seeks and reads from a
// block cache filled with pread, instead of one lseek and read per token.
//
// This is the tool's input-file seam: inputfile_posix.cpp and inputfile_win.cpp implement
// it, inputfile.cpp holds what both share.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <qpdf/InputSource.hh>

namespace orbivane::console {

// What tells whether a file is still the one that was read: which file it is (device
// and inode; on Windows volume serial number and file ID), its size and the time it
// was last written.
struct FileStamp
{
    std::uint64_t volume = 0;
    std::uint64_t file = 0;
    std::uint64_t size = 0;
    std::int64_t modified = 0; // nanoseconds on POSIX, 100 ns steps on Windows

    bool sameFile(const FileStamp &other) const
    {
        return volume == other.volume && file == other.file;
    }
    // Spelled out: the fuzz build compiles the engine as C++17.
    bool operator==(const FileStamp &other) const
    {
        return sameFile(other) && size == other.size && modified == other.modified;
    }
    bool operator!=(const FileStamp &other) const { return !(*this == other); }
};

// The input cannot be opened as a file; what() is the text for the user.
class InputError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class InputFile final
{
public:
    // Throws InputError for a missing or unreadable path, a folder, or anything that
    // is not a regular file (a FIFO is refused without blocking on it).
    explicit InputFile(const std::string &path);
    ~InputFile();
    InputFile(const InputFile &) = delete;
    InputFile &operator=(const InputFile &) = delete;

    int fd() const { return m_fd; }
    std::uint64_t size() const { return m_size; }
    unsigned permissionBits() const { return m_mode & 0777u; }
    // The file as it was when it was opened, before any of it was read.
    const FileStamp &stamp() const { return m_stamp; }

    // Up to `length` bytes at `offset`; fewer at the end of the file.
    std::string readAt(std::uint64_t offset, std::size_t length) const;
    // Reads up to `length` bytes at `offset` into `buffer`; fewer only at the end of
    // the file. For reads in a loop, which need no new buffer each time.
    std::size_t readInto(std::uint64_t offset, char *buffer, std::size_t length) const;

    // A reader for qpdf with its own position; `description` names it in messages.
    std::shared_ptr<InputSource> reader(const std::string &description) const;

    // A reader for qpdf over the first `length` bytes only, as if the file ended there.
    std::shared_ptr<InputSource> prefixReader(const std::string &description,
                                              std::uint64_t length) const;

private:
    int m_fd = -1;
    std::uint64_t m_size = 0;
    unsigned m_mode = 0;
    FileStamp m_stamp;
};

// The stamp of the file open as `fd` (any descriptor, also one opened only to look at
// the file); nullopt when the system cannot tell.
std::optional<FileStamp> stampOf(int fd);

// A reader for qpdf over any readable descriptor; it reads through its own duplicate.
std::shared_ptr<InputSource> readerFor(int fd, const std::string &description);

} // namespace orbivane::console
