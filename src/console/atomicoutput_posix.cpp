// POSIX side of AtomicOutput: O_TMPFILE + linkat where the kernel and /proc allow
// it, a hidden O_EXCL file otherwise; copy_file_range for the kernel-side copy. In
// place, the result takes the input's owner, group and extended attributes (ACLs are
// extended attributes too), as `cp --preserve=all` copies them.
#include "console/atomicoutput.h"

#include "console/inputfile.h"
#include "console/temporaryname.h"
#include "console/temporaryregistry.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace orbivane::console {
namespace {

[[noreturn]] void fail(const char *what, int error = errno)
{
    throw std::system_error(error, std::generic_category(), what);
}

std::string procPath(int fd)
{
    return "/proc/self/fd/" + std::to_string(fd);
}

// Eight hex digits standing for this machine (see temporaryname.h).
const std::string &hostTag()
{
    static const std::string tag = [] {
        char name[256] = {};
        ::gethostname(name, sizeof name - 1);
        return hostTagOf(name);
    }();
    return tag;
}

std::string randomHiddenName(long pid = getpid())
{
    unsigned char bytes[6];
    if (getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
        // Uniqueness is enforced by O_EXCL/EEXIST anyway; this only spreads names.
        const auto seed = static_cast<unsigned long>(getpid())
                          ^ static_cast<unsigned long>(time(nullptr));
        for (std::size_t i = 0; i < sizeof bytes; ++i)
            bytes[i] = static_cast<unsigned char>(seed >> (i * 5));
    }
    std::uint64_t random = 0;
    for (unsigned char b : bytes)
        random = (random << 8) | b;
    return temporaryName(hostTag(), pid, random);
}

// The folder part of a target path as AtomicOutput makes it ("<folder>/<name>"), with
// its slash.
std::string folderOfTarget(const std::string &targetPath, const std::string &fileName)
{
    return targetPath.substr(0, targetPath.size() - fileName.size());
}

// A new hidden name, noted in the list of temporary files before the file is made
// under it (see temporaryregistry.h); empty when the list already holds that name.
std::string recordedHiddenName(int folderFd, const std::string &folderPath)
{
    std::string name = randomHiddenName();
    return recordTemporary(folderFd, folderPath, name) == Recorded::nameTaken ? std::string()
                                                                              : name;
}

// Removes the temporary files that earlier runs of the tool on this machine left in
// the folder when they were killed, by listing the whole folder: only names of ours,
// only regular files of this user, and only when the process that made them is gone.
// For when there is no list of temporary files. Best effort: nothing here may stop
// the run.
void removeLeftoversByListing(int folderFd)
{
    const int listing = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return;
    DIR *folder = ::fdopendir(listing);
    if (!folder) {
        ::close(listing);
        return;
    }
    while (const dirent *entry = ::readdir(folder)) {
        if (entry->d_name[0] != '.')
            continue;
        const std::string name = entry->d_name;
        const auto maker = temporaryNameMaker(name, hostTag());
        if (!maker || *maker == getpid())
            continue;
        if (::kill(*maker, 0) == 0 || errno != ESRCH)
            continue;
        struct stat info
        {
        };
        if (::fstatat(folderFd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0
            || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid())
            continue;
        ::unlinkat(folderFd, name.c_str(), 0);
    }
    ::closedir(folder);
}

// Errors that mean "this process may not, or this file system cannot, keep that
// attribute", which `cp --preserve=all` passes over too.
bool attributeNotKeepable(int error)
{
    return error == EPERM || error == EACCES || error == ENOTSUP || error == EOPNOTSUPP
           || error == EINVAL;
}

using ExtendedAttributes = std::vector<std::pair<std::string, std::string>>;

// Every extended attribute of the open file `fd`, ACLs included.
ExtendedAttributes extendedAttributesOf(int fd)
{
    ExtendedAttributes attributes;
    std::string names;
    for (;;) {
        const ssize_t length = ::flistxattr(fd, nullptr, 0);
        if (length < 0 && (errno == ENOTSUP || errno == EOPNOTSUPP))
            return attributes; // a file system without them
        if (length < 0)
            fail("cannot read the input file's extended attributes");
        names.resize(static_cast<std::size_t>(length));
        const ssize_t got = ::flistxattr(fd, names.data(), names.size());
        if (got >= 0) {
            names.resize(static_cast<std::size_t>(got));
            break;
        }
        if (errno != ERANGE) // grown in between: ask again
            fail("cannot read the input file's extended attributes");
    }
    for (std::size_t at = 0; at < names.size();) {
        const std::string name = names.c_str() + at;
        at += name.size() + 1;
        std::string value;
        for (;;) {
            const ssize_t length = ::fgetxattr(fd, name.c_str(), nullptr, 0);
            if (length < 0 && errno == ENODATA)
                break; // removed in between
            if (length < 0)
                fail("cannot read the input file's extended attributes");
            value.resize(static_cast<std::size_t>(length));
            const ssize_t got = ::fgetxattr(fd, name.c_str(), value.data(), value.size());
            if (got >= 0) {
                value.resize(static_cast<std::size_t>(got));
                attributes.emplace_back(name, std::move(value));
                break;
            }
            if (errno != ERANGE)
                fail("cannot read the input file's extended attributes");
        }
    }
    return attributes;
}

// What the file `name` in the folder is now; nullopt when there is none. Opened only
// to look at it (O_PATH), so neither a FIFO nor a lock can stop this.
std::optional<FileStamp> stampOfName(int folderFd, const std::string &name)
{
    const int fd = ::openat(folderFd, name.c_str(), O_PATH | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    const auto stamp = stampOf(fd);
    ::close(fd);
    return stamp;
}

} // namespace

struct AtomicOutput::Source
{
    FileStamp read;
    uid_t owner;
    gid_t group;
    ExtendedAttributes attributes;
};

std::string temporaryFileName(long pid)
{
    return randomHiddenName(pid);
}

AtomicOutput::AtomicOutput(const std::string &folder, const std::string &fileName)
    : m_targetPath((folder.empty() ? std::string() : folder) + "/" + fileName)
    , m_fileName(fileName)
{
    const std::string openable = folder.empty() ? std::string("/") : folder;
    m_folderFd = ::open(openable.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_folderFd < 0) {
        const int error = errno;
        if (error == ENOENT)
            fail("output folder does not exist", error);
        if (error == ENOTDIR)
            fail("output folder is not a folder", error);
        fail("cannot open the output folder", error);
    }

    // The list names every file a killed run can have left; without one, the folder
    // itself is searched.
    if (!removeRecordedLeftovers(hostTag()))
        removeLeftoversByListing(m_folderFd);

    // An unnamed file vanishes with the process, even on SIGKILL; it gets a name only
    // when it is complete (see commit).
    m_fd = ::openat(m_folderFd, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (m_fd >= 0) {
        m_unnamed = true;
        return;
    }
    if (errno == EACCES || errno == EPERM || errno == EROFS || errno == ENOSPC || errno == EDQUOT) {
        fail("output folder is not writable");
    }

    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = recordedHiddenName(m_folderFd, folderOfTarget(m_targetPath, m_fileName));
        if (name.empty())
            continue;
        m_fd = ::openat(m_folderFd, name.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0600);
        if (m_fd >= 0) {
            m_tempName = std::move(name);
            return;
        }
        const int error = errno;
        forgetTemporary(name);
        if (error != EEXIST) {
            ::close(m_folderFd);
            m_folderFd = -1;
            if (error == EACCES || error == EPERM || error == EROFS)
                fail("output folder is not writable", error);
            fail("cannot create a file in the output folder", error);
        }
    }
    ::close(m_folderFd);
    m_folderFd = -1;
    fail("cannot create a file in the output folder", EEXIST);
}

void AtomicOutput::nameUnnamedFile(unsigned mode)
{
    // A hidden name first, since linkat cannot replace a file; through /proc, or
    // directly where the process may link a descriptor (AT_EMPTY_PATH needs a
    // privilege most users lack).
    for (int attempt = 0;; ++attempt) {
        if (attempt > 100)
            fail("cannot create a file in the output folder", EEXIST);
        std::string name = recordedHiddenName(m_folderFd, folderOfTarget(m_targetPath, m_fileName));
        if (name.empty())
            continue;
        if (::linkat(AT_FDCWD, procPath(m_fd).c_str(), m_folderFd, name.c_str(), AT_SYMLINK_FOLLOW)
                == 0
            || ::linkat(m_fd, "", m_folderFd, name.c_str(), AT_EMPTY_PATH) == 0) {
            m_tempName = std::move(name);
            return;
        }
        const int error = errno;
        forgetTemporary(name);
        if (error != EEXIST)
            break;
    }
    // Without /proc: a named copy of the finished file, made by the kernel (a clone
    // where the file system shares extents), so a named partial file exists only for
    // as long as that copy takes.
    const int unnamed = m_fd;
    const std::uint64_t length = m_size;
    for (int attempt = 0;; ++attempt) {
        if (attempt > 100)
            fail("cannot create a file in the output folder", EEXIST);
        std::string name = recordedHiddenName(m_folderFd, folderOfTarget(m_targetPath, m_fileName));
        if (name.empty())
            continue;
        const int named = ::openat(m_folderFd, name.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC,
                                   0600);
        if (named >= 0) {
            m_tempName = std::move(name);
            m_fd = named;
            break;
        }
        const int error = errno;
        forgetTemporary(name);
        if (error != EEXIST)
            fail("cannot create a file in the output folder", error);
    }
    m_size = 0;
    try {
        appendFileBytes(unnamed, length);
    } catch (...) {
        ::close(unnamed);
        throw;
    }
    ::close(unnamed);
    finishFile(mode);
}

AtomicOutput::~AtomicOutput()
{
    discard();
}

void AtomicOutput::discard() noexcept
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_committed && !m_tempName.empty() && m_folderFd >= 0)
        ::unlinkat(m_folderFd, m_tempName.c_str(), 0);
    if (!m_tempName.empty())
        forgetTemporary(m_tempName);
    m_tempName.clear();
    if (m_folderFd >= 0)
        ::close(m_folderFd);
    m_folderFd = -1;
}

void AtomicOutput::write(const void *data, std::size_t length)
{
    const auto *bytes = static_cast<const unsigned char *>(data);
    while (length > 0) {
        const ssize_t written = ::pwrite(m_fd, bytes, length, static_cast<off_t>(m_size));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            fail("cannot write the output file");
        }
        bytes += written;
        length -= static_cast<std::size_t>(written);
        m_size += static_cast<std::uint64_t>(written);
    }
}

void AtomicOutput::appendFileBytes(int inputFd, std::uint64_t length)
{
    struct stat input
    {
    };
    // A whole-file clone shares extents instead of copying them (btrfs, xfs).
    if (m_size == 0 && ::fstat(inputFd, &input) == 0
        && static_cast<std::uint64_t>(input.st_size) == length
        && ::ioctl(m_fd, FICLONE, inputFd) == 0) {
        m_size = length;
        return;
    }

    off_t from = 0;
    bool kernelCopy = true;
    while (static_cast<std::uint64_t>(from) < length) {
        const std::size_t chunk = static_cast<std::size_t>(
            std::min<std::uint64_t>(length - static_cast<std::uint64_t>(from), 1u << 30));
        ssize_t copied = -1;
        if (kernelCopy) {
            off_t to = static_cast<off_t>(m_size);
            copied = ::copy_file_range(inputFd, &from, m_fd, &to, chunk, 0);
            if (copied < 0
                && (errno == EXDEV || errno == ENOSYS || errno == EOPNOTSUPP || errno == EINVAL)) {
                kernelCopy = false;
                continue;
            }
            if (copied < 0 && errno == EINTR)
                continue;
            if (copied < 0)
                fail("cannot write the output file");
            if (copied == 0)
                fail("input file became shorter while it was copied", EIO);
            m_size += static_cast<std::uint64_t>(copied);
            continue;
        }
        static thread_local unsigned char buffer[1 << 16];
        const ssize_t got = ::pread(inputFd, buffer, std::min(chunk, sizeof buffer), from);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            fail("cannot read the input file");
        if (got == 0)
            fail("input file became shorter while it was copied", EIO);
        write(buffer, static_cast<std::size_t>(got));
        from += got;
    }
}

void AtomicOutput::startWriteBack()
{
    // Only a hint: the fsync in finishFile is what makes the file durable.
    ::sync_file_range(m_fd, 0, 0, SYNC_FILE_RANGE_WRITE);
}

void AtomicOutput::restart()
{
    if (::ftruncate(m_fd, 0) != 0)
        fail("cannot write the output file");
    m_size = 0;
}

std::shared_ptr<InputSource> AtomicOutput::readBack() const
{
    // The reader reads with pread through its own duplicate of the descriptor, so
    // the file need not be opened again (which an unnamed one could only be through
    // /proc).
    return readerFor(m_fd, "written file");
}

bool AtomicOutput::guardSource(const InputFile &input, const std::string &inputFolder)
{
    struct stat inputFolderInfo
    {
    }, outputFolderInfo{};
    const bool sameFolder = !inputFolder.empty()
                            && ::stat(inputFolder.c_str(), &inputFolderInfo) == 0
                            && ::fstat(m_folderFd, &outputFolderInfo) == 0
                            && inputFolderInfo.st_dev == outputFolderInfo.st_dev
                            && inputFolderInfo.st_ino == outputFolderInfo.st_ino;
    if (!sameFolder) {
        const auto target = stampOfName(m_folderFd, m_fileName);
        if (!target || !target->sameFile(input.stamp()))
            return false;
    }
    struct stat info
    {
    };
    if (::fstat(input.fd(), &info) != 0)
        fail("cannot read the input file");
    m_source.reset(
        new Source{input.stamp(), info.st_uid, info.st_gid, extendedAttributesOf(input.fd())});
    return true;
}

// Gives the finished temporary file what it keeps besides its bytes, and flushes it.
void AtomicOutput::finishFile(unsigned mode)
{
    if (m_source) {
        // Whoever may not give the file away keeps at least the group where allowed.
        if (::fchown(m_fd, m_source->owner, m_source->group) != 0
            && (!attributeNotKeepable(errno)
                || (::fchown(m_fd, static_cast<uid_t>(-1), m_source->group) != 0
                    && !attributeNotKeepable(errno))))
            fail("cannot give the output file the input's owner");
        for (const auto &[name, value] : m_source->attributes) {
            if (::fsetxattr(m_fd, name.c_str(), value.data(), value.size(), 0) != 0
                && !attributeNotKeepable(errno))
                fail("cannot give the output file the input's extended attributes");
        }
    }
    // After the ACL, whose mask the group bits are.
    if (::fchmod(m_fd, static_cast<mode_t>(mode)) != 0)
        fail("cannot set the output file's permissions");
    if (::fsync(m_fd) != 0)
        fail("cannot write the output file");
}

void AtomicOutput::checkSourceUnchanged() const
{
    if (m_source && stampOfName(m_folderFd, m_fileName) != m_source->read)
        throw SourceChanged();
}

void AtomicOutput::commit(unsigned mode)
{
    finishFile(mode);
    if (m_unnamed)
        nameUnnamedFile(mode);
    // As late as can be: between this and the rename, only a save that lands within
    // these microseconds could still be replaced.
    checkSourceUnchanged();
    if (::renameat(m_folderFd, m_tempName.c_str(), m_folderFd, m_fileName.c_str()) != 0) {
        const int error = errno;
        if (error == EISDIR)
            fail("a folder of the output file's name is in the way", error);
        fail("cannot put the output file in place", error);
    }
    m_committed = true;
    // No fsync of the folder: the data was flushed before the file got its name, so
    // a crash can only undo the rename, leaving the old state, never a partial file;
    // a second journal commit per file would double the cost of small files.
    discard();
}

} // namespace orbivane::console
