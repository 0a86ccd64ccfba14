// Turning a folder into file names: the breadth-first folder walk, the wildcard file
// listing of one folder, and the name test that keeps the walk out of folders whose
// names the program cannot carry safely.
#pragma once

#include <QString>
#include <QStringList>

namespace orbivane {

class Dialogs;

// The location the walk's own error report names.
QString folderWalkLocation();

// Extends `folders` (paths that each end in "/") in place by every qualifying
// subfolder, breadth first: the surviving starting entries, then all first-level
// subfolders grouped by parent, then the second level, and so on (only the first
// level when `recursive` is false). A subfolder qualifies when its name is shorter
// than 260 characters and is text (valid UTF-8, no HasUnsafeCharacters) and the
// folder is not shielded (directory + hidden + system, with or without alias); a
// parent path of 260 characters or more stays but is not entered. A folder that may
// not be read or has vanished (errors 70, 76) is removed from the list without a
// word. Links to folders are followed at most once per real folder, so link loops and
// duplicates cannot occur. Window events are let run once per folder walked, per
// subfolder seen and per folder copied back. Unexpected errors are shown through the
// walk's own error report, after which the walk goes on.
void GetSubDirectories2016(QStringList &folders, bool recursive, Dialogs &dialogs);

// The names (without folder) of the files lying directly in `folder` (with or without
// a trailing "/") whose names match `pattern`, as the Windows search matches them
// (MatchesWildcard), hidden files included, folders excluded, each one a file the
// process may open. Empty when nothing matches or the folder does not exist; other
// failures to read the folder throw AppError (70, 75 ...) for the caller's report.
QStringList ListFolderFiles(const QString &folder, const QString &pattern);

// The file-search wildcard: "*" any run of characters, "?" one character, everything
// else literal (also "[", "]" and "\"), letter case ignored. As in the Windows
// search, a pattern ending in ".*" also matches names without that extension, so
// "*.*" matches every name.
bool MatchesWildcard(const QString &pattern, const QString &name);

// True when the name is no text a user could have given a folder: it holds a control
// character (U+0000..U+001F, U+007F..U+009F) or half of a surrogate pair. Every other
// character, in any script, is safe.
bool HasUnsafeCharacters(const QString &name);

} // namespace orbivane
