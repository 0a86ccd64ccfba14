// Guards of the work folder that rotation runs share: a lock, so that runs of several
// copies of the program never interleave their executor.bat and work copies, and a
// test that a file or folder there is the user's own, so that nothing another account
// put into a shared folder (such as /tmp) is ever run or read as ours.
//
// This is the seam: workfolder_posix.cpp implements it with flock and lstat,
// workfolder_win.cpp with LockFileEx and the entry's owner and access list.
#pragma once

#include <QString>
#include <QtGlobal>

namespace orbivane {

inline constexpr char16_t kRunLockFileName[] = u"orbivane-run.lock";

// An exclusive lock on the lock file in one folder, held until release or destruction.
// The lock belongs to the open file, so it is given up when the process ends in any
// way, and two locks taken in one process exclude each other just as two processes do.
class WorkFolderLock
{
public:
    enum class Attempt {
        Taken, // this object holds the lock now
        Busy, // someone else holds it; try again later
        Unavailable, // the lock file cannot be opened (missing or unwritable folder)
    };

    WorkFolderLock() = default;
    ~WorkFolderLock();
    WorkFolderLock(WorkFolderLock &&other) noexcept;
    WorkFolderLock &operator=(WorkFolderLock &&other) noexcept;
    WorkFolderLock(const WorkFolderLock &) = delete;
    WorkFolderLock &operator=(const WorkFolderLock &) = delete;

    // One attempt, never waits. Taking it again while held is Taken at once.
    Attempt tryTake(const QString &folder);
    void release();
    bool held() const { return m_handle >= 0; }

private:
    // The open lock file: a descriptor on POSIX, a HANDLE on Windows; -1 for none.
    qintptr m_handle = -1;
};

// True when path is a regular file or a folder (not a symbolic link) that belongs to
// the user running the program and that other users may not change (no write
// permission for others). False for anything else and for a missing path. On Windows
// "belongs" means owned by the user or by the user's default owner (Administrators for
// an elevated user), and "others" are all but the user, the owner, SYSTEM and
// Administrators.
bool IsOwnPrivateEntry(const QString &path);

// Makes folder (whose parent must exist) a folder that only the user may enter, or
// checks that it is one already: on POSIX a real folder (no link) owned by the user,
// its mode set to 0700; on Windows a folder IsOwnPrivateEntry accepts. False when it
// cannot be made or belongs to someone else; then nothing in it may be used.
bool makePrivateFolder(const QString &folder);

} // namespace orbivane
