// Win32 side of the folder-listing seam: FindFirstFileExW with the basic information
// level (no short names asked for), the entry kind taken from the attributes the
// search already returns, so plain files cost no extra call.
#include "folderlisting.h"

#include "core/apperror.h"

#include <algorithm>
#include <memory>

#include "core/windowsheader.h"

namespace orbivane {

namespace {

AppError folderError(DWORD error)
{
    switch (error) {
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION: return AppError::standard(ErrorNumber::PermissionDenied);
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_DIRECTORY:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_INVALID_DRIVE:
    case ERROR_CANT_RESOLVE_FILENAME: return AppError::standard(ErrorNumber::PathNotFound);
    case ERROR_TOO_MANY_OPEN_FILES: return AppError::standard(ErrorNumber::TooManyFiles);
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY: return AppError::standard(ErrorNumber::OutOfMemory);
    default: return AppError::standard(ErrorNumber::PathFileAccessError);
    }
}

bool isSeparator(QChar c)
{
    return c == u'\\' || c == u'/';
}

// What a reparse point (a link or a junction) leads to: the search reports the
// link's own attributes, so the target is asked for once.
void resolveLink(const std::wstring &path, bool &isFolder, bool &isFile)
{
    const HANDLE handle = ::CreateFileW(
        path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    isFolder = false;
    isFile = false;
    if (handle == INVALID_HANDLE_VALUE)
        return;
    BY_HANDLE_FILE_INFORMATION info;
    if (::GetFileInformationByHandle(handle, &info)) {
        isFolder = info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
        isFile = !isFolder && ::GetFileType(handle) == FILE_TYPE_DISK;
    }
    ::CloseHandle(handle);
}

} // namespace

std::vector<FolderEntry> ReadFolderEntries(const QString &folder, EntryKinds kinds)
{
    // A NUL would cut the path short and name another folder; wildcards would make
    // the search a different one.
    if (folder.isEmpty() || folder.contains(QChar(u'\0')) || folder.contains(u'*')
        || folder.contains(u'?'))
        throw AppError::standard(ErrorNumber::PathNotFound);

    QString base = folder;
    if (!isSeparator(base.back()))
        base += u'\\';
    const std::wstring pattern = QString(base + u'*').toStdWString();

    WIN32_FIND_DATAW found;
    const HANDLE search = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found,
                                             FindExSearchNameMatch, nullptr,
                                             FIND_FIRST_EX_LARGE_FETCH);
    std::vector<FolderEntry> entries;
    if (search == INVALID_HANDLE_VALUE) {
        const DWORD error = ::GetLastError();
        // An existing folder without entries (possible at a drive root) lists nothing.
        const DWORD attributes = ::GetFileAttributesW(base.toStdWString().c_str());
        if (error == ERROR_FILE_NOT_FOUND && attributes != INVALID_FILE_ATTRIBUTES
            && (attributes & FILE_ATTRIBUTE_DIRECTORY))
            return entries;
        throw folderError(error);
    }
    const std::unique_ptr<void, BOOL(WINAPI *)(HANDLE)> closer(search, &::FindClose);

    do {
        const wchar_t *raw = found.cFileName;
        if ((raw[0] == L'.' && raw[1] == L'\0')
            || (raw[0] == L'.' && raw[1] == L'.' && raw[2] == 0))
            continue;
        bool isFolder = found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
        bool isFile = !isFolder && !(found.dwFileAttributes & FILE_ATTRIBUTE_DEVICE);
        if (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT)
            resolveLink(QString(base + QString::fromWCharArray(raw)).toStdWString(), isFolder,
                        isFile);
        if ((kinds == EntryKinds::Folders && !isFolder)
            || (kinds == EntryKinds::NonFolders && isFolder))
            continue;

        FolderEntry item;
        // Names are UTF-16 already; a lone surrogate still names the entry faithfully,
        // since the path goes back to the system as the same UTF-16.
        item.name = QString::fromWCharArray(raw);
        item.nameIsText = true;
        item.isFolder = isFolder;
        item.isFile = isFile;
        entries.push_back(std::move(item));
    } while (::FindNextFileW(search, &found));
    const DWORD error = ::GetLastError();
    if (error != ERROR_NO_MORE_FILES)
        throw folderError(error);

    std::sort(entries.begin(), entries.end(), [](const FolderEntry &a, const FolderEntry &b) {
        const int folded = a.name.compare(b.name, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a.name < b.name;
    });
    return entries;
}

bool IsRootFolder(const QString &folder)
{
    // A drive root ("C:\", also written "C:") or the root of a network share
    // ("\\server\share\").
    const QString path = folder;
    if (path.size() >= 2 && path.size() <= 3 && path[0].isLetter() && path[1] == u':'
        && (path.size() == 2 || isSeparator(path[2])))
        return true;
    if (path.size() > 2 && isSeparator(path[0]) && isSeparator(path[1])) {
        QStringView rest = QStringView(path).mid(2);
        while (!rest.isEmpty() && isSeparator(rest.back()))
            rest.chop(1);
        qsizetype separators = 0;
        for (const QChar c : rest) {
            if (isSeparator(c))
                ++separators;
        }
        return separators == 1 && !isSeparator(rest.front()) && !rest.contains(u"\\\\")
               && !rest.contains(u"//");
    }
    return false;
}

} // namespace orbivane
