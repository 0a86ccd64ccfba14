// How the rotation run recognises files: the same file under two paths (".", "..",
// doubled separators, links), the rows of a run that list one file, whether a file was
// replaced, and whether two files hold the same bytes.
#pragma once

#include "core/fileattributes.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QStringList>

#include <optional>

namespace orbivane {

// True when a and b name the same file: the same text, the same normalised path or
// the same real file (device and inode).
bool sameFile(const QString &a, const QString &b);

// The files of a run as they were when it started, so that a later row is still
// recognised after an earlier one has been rotated (and got a new identity).
class ListedFiles
{
public:
    explicit ListedFiles(const QStringList &rows);
    // The first row that lists the same file as row (row itself when none before it).
    int firstRowOf(int row) const;
    // A row other than row's own file that path names, or -1.
    int otherRowAt(const QString &path, int row) const;

private:
    QList<QStringList> m_keys;
    QHash<QString, int> m_firstRow;
};

// Enough to see that a file was replaced or written: the tool renames its result into
// place, so even a result of the same size and second shows as a new file.
struct FileStamp
{
    std::optional<FileIdentity> identity;
    std::optional<QDateTime> modified;
    qint64 size = -1;
    friend bool operator==(const FileStamp &, const FileStamp &) = default;
};
FileStamp stampOf(const QString &path);

// True when both files can be read and hold the same bytes.
bool sameBytes(const QString &a, const QString &b);

} // namespace orbivane
