// The folder-listing seam: the entries of one folder, as the folder walk and the file
// listing need them. Everything platform-specific about reading a folder lives behind
// this header (folderlisting_posix.cpp on POSIX, folderlisting_win.cpp on Windows);
// nothing above it assumes a platform.
#pragma once

#include <QString>

#include <vector>

namespace orbivane {

struct FolderEntry
{
    QString name;
    // A folder, or a symbolic link that leads to one.
    bool isFolder = false;
    // A regular file, or a symbolic link that leads to one: what the file test asks.
    bool isFile = false;
    // False when the name's bytes are not valid UTF-8. Such a name has no faithful
    // text form, so no path built from `name` would lead back to the entry; callers
    // must leave the entry alone.
    bool nameIsText = true;
};

// Which entries a caller wants: reading a large folder for its subfolders need not
// turn every file name into text, nor the other way round.
enum class EntryKinds { Folders, NonFolders, All };

// The entries of a folder of the kinds asked for, "." and ".." left out, hidden ones
// included, ordered by name without regard to letter case (the order users know from
// the Windows search). Throws AppError: 76 when the folder is missing or not a
// folder, 70 when it may not be read, 67 when no more files can be opened, 7 out of
// memory, 75 otherwise.
std::vector<FolderEntry> ReadFolderEntries(const QString &folder,
                                           EntryKinds kinds = EntryKinds::All);

// True for the root of the file system: "/" on POSIX; a drive root ("C:\", "C:") or
// the root of a network share ("\\server\share") on Windows.
bool IsRootFolder(const QString &folder);

} // namespace orbivane
