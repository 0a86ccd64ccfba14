// POSIX side of the folder-listing seam: opendir/readdir, with the entry type taken
// from d_type where the file system gives it, so plain files cost no extra call.
#include "folderlisting.h"

#include "core/apperror.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

namespace orbivane {

namespace {

AppError folderError(int error)
{
    switch (error) {
    case EACCES:
    case EPERM: return AppError::standard(ErrorNumber::PermissionDenied);
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return AppError::standard(ErrorNumber::PathNotFound);
    case EMFILE:
    case ENFILE: return AppError::standard(ErrorNumber::TooManyFiles);
    case ENOMEM: return AppError::standard(ErrorNumber::OutOfMemory);
    default: return AppError::standard(ErrorNumber::PathFileAccessError);
    }
}

// Closes the folder however the listing ends.
struct FolderHandle
{
    DIR *dir = nullptr;
    ~FolderHandle()
    {
        if (dir)
            closedir(dir);
    }
};

// What a link (or an entry of unknown type) leads to: 'd' a folder, 'f' a regular
// file, 0 anything else or nothing.
char leadsTo(int folderFd, const char *name)
{
    struct stat info;
    if (fstatat(folderFd, name, &info, 0) != 0)
        return 0;
    return S_ISDIR(info.st_mode) ? 'd' : S_ISREG(info.st_mode) ? 'f' : 0;
}

} // namespace

std::vector<FolderEntry> ReadFolderEntries(const QString &folder, EntryKinds kinds)
{
    // A NUL would cut the path short and name another folder.
    if (folder.isEmpty() || folder.contains(QChar(u'\0')))
        throw AppError::standard(ErrorNumber::PathNotFound);

    FolderHandle handle;
    handle.dir = opendir(QFile::encodeName(folder).constData());
    if (!handle.dir)
        throw folderError(errno);
    const int fd = dirfd(handle.dir);

    std::vector<FolderEntry> entries;
    QStringDecoder strictUtf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    for (;;) {
        errno = 0;
        const dirent *entry = readdir(handle.dir);
        if (!entry) {
            if (errno != 0)
                throw folderError(errno);
            break;
        }
        const char *raw = entry->d_name;
        if ((raw[0] == '.' && raw[1] == '\0') || (raw[0] == '.' && raw[1] == '.' && raw[2] == '\0'))
            continue;

        bool isFolder = false;
        bool isFile = false;
        switch (entry->d_type) {
        case DT_DIR: isFolder = true; break;
        case DT_REG: isFile = true; break;
        case DT_LNK:
        case DT_UNKNOWN: {
            const char kind = leadsTo(fd, raw);
            isFolder = kind == 'd';
            isFile = kind == 'f';
            break;
        }
        default: break;
        }
        if ((kinds == EntryKinds::Folders && !isFolder)
            || (kinds == EntryKinds::NonFolders && isFolder))
            continue;

        FolderEntry item;
        item.name = strictUtf8.decode(QByteArrayView(raw, qstrlen(raw)));
        item.nameIsText = !strictUtf8.hasError();
        strictUtf8.resetState();
        item.isFolder = isFolder;
        item.isFile = isFile;
        entries.push_back(std::move(item));
    }

    std::sort(entries.begin(), entries.end(), [](const FolderEntry &a, const FolderEntry &b) {
        const int folded = a.name.compare(b.name, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a.name < b.name;
    });
    return entries;
}

bool IsRootFolder(const QString &folder)
{
    return !folder.isEmpty() && folder.count(u'/') == folder.size();
}

} // namespace orbivane
