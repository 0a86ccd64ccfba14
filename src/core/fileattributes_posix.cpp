// POSIX side of the file-system seam (fileattributes.h).
#include "fileattributes.h"

#include "apperror.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace orbivane {

namespace {

// QFile::encodeName gives the byte form of the name that the POSIX calls take, so non-ASCII names
// follow Qt's file-name encoding.
QByteArray nativePath(const QString &path)
{
    return QFile::encodeName(path);
}

// The folder part of a path ("." for a bare name, "/" for an entry of the root).
QByteArray parentOf(const QByteArray &path)
{
    // Trailing slashes are dropped first, keeping a lone "/", so "a/b/" gives "a" rather than
    // "a/b".
    QByteArray trimmed = path;
    while (trimmed.size() > 1 && trimmed.endsWith('/'))
        trimmed.chop(1);
    const qsizetype slash = trimmed.lastIndexOf('/');
    // A bare name lives in the current folder, e.g. "x.txt" gives ".".
    if (slash < 0)
        return QByteArrayLiteral(".");
    if (slash == 0)
        return QByteArrayLiteral("/");
    return trimmed.left(slash);
}

// stat follows links, so a link to a folder counts as a folder.
bool isFolder(const QByteArray &path)
{
    struct stat st;
    return ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// The classic error for a failed call on path. A missing entry is "File not found"
// when its folder exists and "Path not found" when the folder itself is missing.
AppError errorFor(int err, const QByteArray &path, bool aboutFolder = false)
{
    switch (err) {
    case ENOENT:
        // With aboutFolder the path named is itself the folder sought, so its absence is a missing
        // path. Otherwise the parent decides, e.g. unlink("/tmp/a") gives 53 while /tmp exists and
        // 76 once it is gone.
        if (aboutFolder || !isFolder(parentOf(path)))
            return AppError::standard(ErrorNumber::PathNotFound);
        return AppError::standard(ErrorNumber::FileNotFound);
    case ENOTDIR: return AppError::standard(ErrorNumber::PathNotFound);
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY: return AppError::standard(ErrorNumber::PermissionDenied);
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return AppError::standard(ErrorNumber::DiskFull);
    case EEXIST: return AppError::standard(ErrorNumber::FileAlreadyExists);
    case ENOMEM: return AppError::standard(ErrorNumber::OutOfMemory);
    default: return AppError::standard(ErrorNumber::PathFileAccessError);
    }
}

// Owns one descriptor and closes it on scope exit, so an early throw does not leak it; -1 means
// none.
class FileDescriptor
{
public:
    explicit FileDescriptor(int fd = -1)
        : m_fd(fd)
    {
    }
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;

    int get() const { return m_fd; }
    // Closes now and reports the result, since a failed close can mean lost data.
    int close()
    {
        const int result = ::close(m_fd);
        // Set to -1 so the destructor does not close the same descriptor a second time.
        m_fd = -1;
        return result;
    }

private:
    int m_fd;
};

// The folders declared write-protected by live WriteProtectedFolderForTesting objects. It is a
// list, so one folder may be entered twice and is removed once per object.
QList<QByteArray> &writeProtectedForTesting()
{
    static QList<QByteArray> folders;
    return folders;
}

// Normalises the folder so that "/x/" and "/x" compare equal in the write-protected list.
QByteArray withoutTrailingSlash(QByteArray folder)
{
    while (folder.size() > 1 && folder.endsWith('/'))
        folder.chop(1);
    return folder;
}

// Fails as the kernel fails in a write-protected folder, while a test says so.
void refuseIfWriteProtectedForTesting(const QByteArray &folder, const QByteArray &subject,
                                      bool aboutFolder)
{
    if (!writeProtectedForTesting().isEmpty()
        && writeProtectedForTesting().contains(withoutTrailingSlash(folder)))
        throw errorFor(EACCES, subject, aboutFolder);
}

// A new, empty temporary file in folder. Its name starts with "." so that a folder
// listing taken meanwhile does not show it as a user file. Created with mode 0666, so
// the umask decides its bits as it would for any new file.
struct TemporaryFile
{
    QByteArray path;
    std::unique_ptr<FileDescriptor> fd;
};

TemporaryFile createTemporaryIn(const QByteArray &folder)
{
    // Checked before any name is tried, just as the kernel would refuse the create itself with
    // permission denied.
    refuseIfWriteProtectedForTesting(folder, folder, true);
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    // Up to 100 random names are tried. Only a name clash (EEXIST) leads to another try; any other
    // failure is raised at once, and 100 clashes give path/file access error.
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray name = folder;
        if (!name.endsWith('/'))
            name += '/';
        name += ".orbivane-";
        for (int i = 0; i < 10; ++i)
            name += letters[QRandomGenerator::global()->bounded(int(sizeof letters) - 1)];
        name += ".tmp";
        // O_EXCL makes creation fail on an existing name, so two writers never share a temporary
        // file; O_CLOEXEC keeps the descriptor out of child processes.
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return {name, std::make_unique<FileDescriptor>(fd)};
        // The error is reported against the folder with aboutFolder set, so a missing folder reads
        // as path not found (76).
        if (errno != EEXIST)
            throw errorFor(errno, folder, true);
    }
    throw AppError::standard(ErrorNumber::PathFileAccessError);
}

void writeAll(int fd, const char *data, qsizetype size)
{
    while (size > 0) {
        // write may accept fewer bytes than asked. The loop advances by what was written until all
        // is out, and it retries a call interrupted by a signal (EINTR).
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            throw errorFor(errno, {});
        }
        data += written;
        size -= written;
    }
}

void syncFolder(const QByteArray &folder)
{
    // Makes the rename itself durable; a failure here cannot undo it, so it is ignored.
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Flushes and closes the temporary file, then renames it over destination. Removes
// the temporary file when anything fails, so a failure leaves no trace.
void commitTemporary(TemporaryFile &temp, const QByteArray &destination, Durability durability)
{
    const bool durable = durability == Durability::Durable;
    // The order matters: fsync for durable files first, then close, whose failure can also mean
    // lost data. Only then comes the rename, which replaces destination in one step, so readers
    // see either the old file or the complete new one. Scratch files skip fsync but are still
    // closed before the rename.
    if ((durable && ::fsync(temp.fd->get()) != 0) || temp.fd->close() != 0)
        throw errorFor(errno, destination);
    if (::rename(temp.path.constData(), destination.constData()) != 0)
        throw errorFor(errno, destination);
    if (durable)
        syncFolder(parentOf(destination));
}

template<class Fill>
void replaceThroughTemporary(const QByteArray &destination, Durability durability, Fill &&fill)
{
    // An empty path or one ending in '/' names no file to create, so it is refused before any
    // temporary file exists.
    if (destination.isEmpty() || destination.endsWith('/'))
        throw AppError::standard(ErrorNumber::PathFileAccessError);
    // The temporary file is made in destination's own folder because rename cannot move a file to
    // another file system.
    TemporaryFile temp = createTemporaryIn(parentOf(destination));
    try {
        fill(temp.fd->get());
        commitTemporary(temp, destination, durability);
    } catch (...) {
        ::unlink(temp.path.constData());
        throw;
    }
}

} // namespace

std::optional<int> FileAttributesOf(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    const QByteArray native = nativePath(path);
    struct stat st;
    // lstat looks at the link itself, so a symbolic link can be marked Alias before it is
    // followed.
    if (::lstat(native.constData(), &st) != 0)
        return std::nullopt;
    int attributes = 0;
    if (S_ISLNK(st.st_mode)) {
        attributes |= FileAttribute::Alias;
        // A dangling link cannot be followed, so only Alias is returned.
        if (::stat(native.constData(), &st) != 0)
            return attributes;
    }
    if (S_ISDIR(st.st_mode))
        attributes |= FileAttribute::Directory;
    else if (S_ISREG(st.st_mode))
        attributes |= FileAttribute::Archive;
    // ReadOnly follows only the owner's write bit, whoever is asking, e.g. mode 0444 gives
    // ReadOnly and 0644 does not.
    if (!(st.st_mode & S_IWUSR))
        attributes |= FileAttribute::ReadOnly;

    QByteArray trimmed = native;
    while (trimmed.size() > 1 && trimmed.endsWith('/'))
        trimmed.chop(1);
    // The name is the part after the last slash once trailing slashes are gone, so "/home/u/.cfg/"
    // gives ".cfg" and is Hidden. "." and ".." are never Hidden.
    const QByteArray name = trimmed.mid(trimmed.lastIndexOf('/') + 1);
    if (name.startsWith('.') && name != "." && name != "..")
        attributes |= FileAttribute::Hidden;
    return attributes;
}

std::optional<QDateTime> LastModifiedOf(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    struct stat st;
    if (::stat(nativePath(path).constData(), &st) != 0)
        return std::nullopt;
    // Milliseconds since the epoch come from the seconds and nanoseconds, dropping precision below
    // a millisecond, e.g. 5 s and 999999999 ns give 5999 ms.
    return QDateTime::fromMSecsSinceEpoch(qint64(st.st_mtim.tv_sec) * 1000
                                          + st.st_mtim.tv_nsec / 1000000);
}

bool CanOpenExistingFile(const QString &path)
{
    if (path.isEmpty())
        return false;
    // An attribute query needs no access rights to the file itself; stat is exactly
    // that, and unlike an open it cannot block on a pipe or wake a device.
    struct stat st;
    return ::stat(nativePath(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<FileIdentity> FileIdentityOf(const QString &path)
{
    struct stat st;
    // stat follows links, so two paths that reach one folder through links give the same device
    // and inode.
    if (path.isEmpty() || ::stat(nativePath(path).constData(), &st) != 0)
        return std::nullopt;
    return FileIdentity{std::uint64_t(st.st_dev), std::uint64_t(st.st_ino)};
}

void RemoveFile(const QString &path, bool evenReadOnly)
{
    const QByteArray native = nativePath(path);
    struct stat st;
    // An empty path is reported as a missing file. lstat is used so that a link is judged, and
    // removed, as itself rather than as its target.
    if (native.isEmpty() || ::lstat(native.constData(), &st) != 0)
        throw errorFor(native.isEmpty() ? ENOENT : errno, native);
    // Folders are never removed; asking for one is reported as file not found (53).
    if (S_ISDIR(st.st_mode))
        throw AppError::standard(ErrorNumber::FileNotFound);
    // The read-only check applies to regular files only, so a link is removed whatever its bits or
    // its target's.
    if (!evenReadOnly && S_ISREG(st.st_mode) && !(st.st_mode & S_IWUSR))
        throw AppError::standard(ErrorNumber::PathFileAccessError);
    // The test guard is checked on the parent, the folder whose write permission unlinking needs.
    refuseIfWriteProtectedForTesting(parentOf(native), native, false);
    if (::unlink(native.constData()) != 0)
        throw errorFor(errno, native);
}

WriteProtectedFolderForTesting::WriteProtectedFolderForTesting(const QString &folder)
    : m_folder(withoutTrailingSlash(nativePath(folder)))
{
    // Each object adds its folder once and its destructor removes one copy, so nested guards on
    // one folder keep it protected until the last guard ends.
    writeProtectedForTesting().append(m_folder);
}

WriteProtectedFolderForTesting::~WriteProtectedFolderForTesting()
{
    writeProtectedForTesting().removeOne(m_folder);
}

void ReplaceFileWithCopy(const QString &source, const QString &destination, Durability durability)
{
    const QByteArray from = nativePath(source);
    const QByteArray to = nativePath(destination);
    if (from.isEmpty())
        throw AppError::standard(ErrorNumber::FileNotFound);
    // Non-blocking, so that a pipe given as source cannot hold the caller.
    FileDescriptor in(::open(from.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (in.get() < 0)
        throw errorFor(errno, from);
    struct stat st;
    if (::fstat(in.get(), &st) != 0)
        throw errorFor(errno, from);
    // Only regular files are copied; a folder, pipe or device source is reported as file not found
    // (53). The check runs on the opened descriptor, so it judges what was actually opened.
    if (!S_ISREG(st.st_mode))
        throw AppError::standard(ErrorNumber::FileNotFound);

    replaceThroughTemporary(to, durability, [&](int out) {
        // The copy goes through a 256 KiB heap buffer (262144 bytes), looping until read returns 0
        // at end of file.
        static constexpr qsizetype chunk = qsizetype{256} * 1024;
        const std::unique_ptr<char[]> buffer(new char[chunk]);
        for (;;) {
            const ssize_t got = ::read(in.get(), buffer.get(), chunk);
            if (got < 0) {
                // EAGAIN can come from the non-blocking open; such a read is retried like an
                // interrupted one.
                if (errno == EINTR || errno == EAGAIN)
                    continue;
                throw errorFor(errno, from);
            }
            if (got == 0)
                break;
            writeAll(out, buffer.get(), got);
        }
        // Only the permission bits (mode & 0777) are copied, onto the temporary file before the
        // rename, so the destination has them from the moment it appears.
        if (::fchmod(out, st.st_mode & 0777) != 0)
            throw errorFor(errno, to);
    });
}

void ReplaceFileWithBytes(const QString &path, const QByteArray &bytes, Durability durability)
{
    const QByteArray native = nativePath(path);
    std::optional<mode_t> keepMode;
    struct stat st;
    // stat follows links, so for a link the target's bits decide.
    if (!native.isEmpty() && ::stat(native.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            throw AppError::standard(ErrorNumber::PathFileAccessError);
        // A write-protected file is the user's choice; writing refuses it as it always has.
        if (!(st.st_mode & S_IWUSR))
            throw AppError::standard(ErrorNumber::PathFileAccessError);
        // keepMode stays empty for a new file, which keeps the bits the umask gave the 0666
        // creation.
        keepMode = st.st_mode & 0777;
    }
    replaceThroughTemporary(native, durability, [&](int out) {
        writeAll(out, bytes.constData(), bytes.size());
        if (keepMode && ::fchmod(out, *keepMode) != 0)
            throw errorFor(errno, native);
    });
}

void MakeFolder(const QString &path)
{
    const QByteArray native = nativePath(path);
    if (native.isEmpty())
        throw AppError::standard(ErrorNumber::PathNotFound);
    // Mode 0700, further narrowed by the umask, gives the owner access while the folder is filled.
    // aboutFolder makes a missing parent read as path not found.
    if (::mkdir(native.constData(), 0700) != 0)
        throw errorFor(errno, native, true);
}

void SetPermissionsLike(const QString &path, const QString &model)
{
    struct stat st;
    if (::stat(nativePath(model).constData(), &st) != 0)
        throw errorFor(errno, nativePath(model));
    // Only permission bits are copied, and a folder model also gets owner read, write and search,
    // e.g. model 0555 becomes 0755.
    mode_t mode = st.st_mode & 0777;
    if (S_ISDIR(st.st_mode))
        mode |= S_IRWXU;
    if (::chmod(nativePath(path).constData(), mode) != 0)
        throw errorFor(errno, nativePath(path));
}

QStringList FolderEntryNames(const QString &folder)
{
    const QByteArray native = nativePath(folder);
    if (native.isEmpty())
        throw AppError::standard(ErrorNumber::PathNotFound);
    // closedir runs when dir leaves scope, including when a later throw leaves early.
    std::unique_ptr<DIR, int (*)(DIR *)> dir(::opendir(native.constData()), &::closedir);
    if (!dir)
        throw errorFor(errno, native, true);
    QStringList names;
    // readdir returns null both at the end and on error. errno is cleared before each call so that
    // a nonzero value afterwards means a read error, not a leftover from an earlier call.
    errno = 0;
    while (const dirent *entry = ::readdir(dir.get())) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names.append(QFile::decodeName(name));
        errno = 0;
    }
    if (errno != 0)
        throw errorFor(errno, native, true);
    return names;
}

} // namespace orbivane
