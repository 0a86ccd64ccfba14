// POSIX side of the work-folder guards (workfolder.h).
#include "workfolder.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace orbivane {

WorkFolderLock::Attempt WorkFolderLock::tryTake(const QString &folder)
{
    if (held())
        return Attempt::Taken;
    const QByteArray path = QFile::encodeName(folder + u'/' + QString::fromUtf16(kRunLockFileName));
    // The lock file is never written; a link planted in its place is not followed.
    // Others may open it too where they may enter the folder, so that a shared work
    // folder still serialises everyone.
    int handle = ::open(path.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (handle < 0 && errno == EACCES)
        handle = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (handle < 0)
        return Attempt::Unavailable;
    int result;
    while ((result = ::flock(handle, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (result != 0) {
        const bool busy = errno == EWOULDBLOCK;
        ::close(handle);
        return busy ? Attempt::Busy : Attempt::Unavailable;
    }
    m_handle = handle;
    return Attempt::Taken;
}

void WorkFolderLock::release()
{
    if (m_handle >= 0) {
        ::close(int(m_handle)); // closing the only descriptor gives up the lock
        m_handle = -1;
    }
}

bool makePrivateFolder(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    // Whatever is there now must be our own real folder; a link or another user's
    // folder planted under our name is never entered.
    const int handle = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (handle < 0)
        return false;
    struct stat st;
    const bool ours = ::fstat(handle, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()
                      && ((st.st_mode & 07777) == 0700 || ::fchmod(handle, 0700) == 0);
    ::close(handle);
    return ours;
}

bool IsOwnPrivateEntry(const QString &path)
{
    struct stat st;
    if (path.isEmpty() || ::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    if (!S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode))
        return false;
    // Group write is left alone: with a private group per user it is the usual umask.
    return st.st_uid == ::geteuid() && (st.st_mode & S_IWOTH) == 0;
}

} // namespace orbivane
