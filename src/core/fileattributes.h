// The file-system seam: attributes of a path and the few file operations the path
// and file routines are built on. Everything platform-specific about files lives
// behind this header (fileattributes_posix.cpp on POSIX, fileattributes_win.cpp on
// Windows); nothing above it assumes a platform.
//
// Attributes keep the classic bit values so that rules written against them read the
// same everywhere. On Windows they are the file system's own bits (a reparse point,
// such as a link or a junction, is Alias). On POSIX they are derived from stat:
//   ReadOnly  1     the owner may not write (no owner write bit)
//   Hidden    2     the name starts with "."
//   System    4     never set
//   Directory 16    a folder (after following links)
//   Archive   32    a regular file
//   Alias     1024  the path itself is a symbolic link
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace orbivane {

namespace FileAttribute {
constexpr int ReadOnly = 1;
constexpr int Hidden = 2;
constexpr int System = 4;
constexpr int Directory = 16;
constexpr int Archive = 32;
constexpr int Alias = 1024;
} // namespace FileAttribute

// The attribute bits of a path, or nothing when they cannot be read (missing path,
// empty text, a name the platform rejects). A dangling link has Alias only.
std::optional<int> FileAttributesOf(const QString &path);

// The last-modified time, or nothing when it cannot be read.
std::optional<QDateTime> LastModifiedOf(const QString &path);

// True when the path is a regular file (after following links) that can be opened
// for an attribute query; the handle is closed at once.
bool CanOpenExistingFile(const QString &path);

// Identity of the real folder or file a path leads to (links followed), to notice
// the same folder reached twice: device and inode on POSIX, volume serial number and
// file index on Windows.
struct FileIdentity
{
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    friend bool operator==(const FileIdentity &, const FileIdentity &) = default;
};
std::optional<FileIdentity> FileIdentityOf(const QString &path);

// The operations below throw AppError with the classic numbers: 53 file not found,
// 76 path not found, 70 permission denied, 75 path/file access error, 58 file
// already exists, 61 disk full, 7 out of memory.

// Removes a file; never a folder (53). With evenReadOnly false a read-only file is
// refused (75), as a plain deletion refuses it.
void RemoveFile(const QString &path, bool evenReadOnly);

// Whether a written file must survive a crash of the machine. Durable files are
// flushed to disk before they take their name. Scratch files (a batch file, a work
// copy that lives for one file's turn) are not: they are still complete before they
// take their name, but never wait for the disk, so writing them and deleting them
// again costs next to nothing.
enum class Durability { Durable, Scratch };

// Makes destination a complete copy of source's content and permission bits: the
// bytes go to a temporary file in destination's folder, are flushed (when durable),
// and the file is renamed over destination. On any failure the temporary file is
// removed and the destination is left as it was.
void ReplaceFileWithCopy(const QString &source, const QString &destination,
                         Durability durability = Durability::Durable);

// Makes path hold exactly bytes, the same way (temporary file, flush, rename). An
// existing file keeps its permission bits; a new one gets the usual ones for new
// files (read/write as the umask allows).
void ReplaceFileWithBytes(const QString &path, const QByteArray &bytes,
                          Durability durability = Durability::Durable);

// Creates one folder (the parent must exist) with owner access, so it can be filled
// before SetPermissionsLike gives it its final bits.
void MakeFolder(const QString &path);

// Gives path the permission bits of model. A folder always keeps owner read, write and
// search, so that a later copy can still update it. On Windows a file gets the model's
// read-only attribute; folders are left as they are.
void SetPermissionsLike(const QString &path, const QString &model);

// Test seam: while one lives, creating, replacing or removing an entry of `folder`
// fails exactly as in a write-protected folder (permission denied), for every user:
// root may write anywhere, so permission bits alone cannot bring that failure about
// in a test run as root.
class WriteProtectedFolderForTesting
{
public:
    explicit WriteProtectedFolderForTesting(const QString &folder);
    ~WriteProtectedFolderForTesting();
    WriteProtectedFolderForTesting(const WriteProtectedFolderForTesting &) = delete;
    WriteProtectedFolderForTesting &operator=(const WriteProtectedFolderForTesting &) = delete;

private:
    QByteArray m_folder;
};

// Names of the entries of a folder ("." and ".." left out), hidden ones included, in
// the order the file system lists them.
QStringList FolderEntryNames(const QString &folder);

} // namespace orbivane
