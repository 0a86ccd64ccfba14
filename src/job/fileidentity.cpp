/*
 * Recognises one file under different paths by comparing sets of keys: the normalised written
 * path, the canonical path and the device-and-inode identity, each with its own prefix so the
 * kinds never collide. ListedFiles computes the keys once per row and maps each key to the first
 * row that holds it, so lookups still see the identities a file had when the run started.
 */
#include "fileidentity.h"

#include "core/pathfiles.h"
#include "workfolder.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace orbivane {

namespace {

QString identityKey(const FileIdentity &identity)
{
    return QStringLiteral("i:%1:%2").arg(identity.device).arg(identity.inode);
}

// Every way the run recognises a file by: its path as written (normalised), the real
// path behind links and "."/".." segments, and the real file (device and inode).
QStringList fileKeys(const QString &path)
{
    // The written path is always a key, so a path with no file behind it still matches by its
    // text.
    QStringList keys{QStringLiteral("p:") + NormalizeSlashes(path)};
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (!canonical.isEmpty())
        keys.append(QStringLiteral("c:") + canonical);
    if (const std::optional<FileIdentity> identity = FileIdentityOf(path))
        keys.append(identityKey(*identity));
    return keys;
}

} // namespace

bool sameFile(const QString &a, const QString &b)
{
    // Text checks come first; when a has no identity, only they can match.
    if (a == b || NormalizeSlashes(a) == NormalizeSlashes(b))
        return true;
    const std::optional<FileIdentity> first = FileIdentityOf(a);
    if (!first)
        return false;
    const std::optional<FileIdentity> second = FileIdentityOf(b);
    return second && *first == *second;
}

ListedFiles::ListedFiles(const QStringList &rows)
{
    m_keys.reserve(rows.size());
    for (qsizetype row = 0; row < rows.size(); ++row) {
        m_keys.append(fileKeys(rows[row]));
        for (const QString &key : m_keys.last())
            m_firstRow.insert(key, m_firstRow.value(key, int(row)));
    }
}

int ListedFiles::firstRowOf(int row) const
{
    int first = row;
    // A row may share a path key with one earlier row and an inode key with another, so the
    // smallest first row over all its keys is taken.
    for (const QString &key : m_keys[row])
        first = std::min(first, m_firstRow.value(key, row));
    return first;
}

int ListedFiles::otherRowAt(const QString &path, int row) const
{
    const int own = firstRowOf(row);
    for (const QString &key : fileKeys(path)) {
        const auto found = m_firstRow.constFind(key);
        // Keys that lead to the row's own file are skipped, so a file rewritten in place does not
        // count as another row.
        if (found != m_firstRow.cend() && firstRowOf(*found) != own)
            return *found;
    }
    return -1;
}

FileStamp stampOf(const QString &path)
{
    FileStamp stamp;
    stamp.identity = FileIdentityOf(path);
    // For a path with no identity, modified and size keep their empty and -1 defaults.
    if (stamp.identity) {
        stamp.modified = LastModifiedOf(path);
        stamp.size = QFileInfo(path).size();
    }
    return stamp;
}

bool sameBytes(const QString &a, const QString &b)
{
    QFile first(a);
    QFile second(b);
    if (!first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly))
        return false;
    if (first.size() != second.size())
        return false;
    constexpr qint64 kChunk = qint64{256} * 1024;
    // Sizes already match; an empty chunk from both ends the loop, and atEnd tells the end of both
    // files apart from a failed read.
    for (;;) {
        const QByteArray x = first.read(kChunk);
        const QByteArray y = second.read(kChunk);
        if (x != y)
            return false;
        if (x.isEmpty())
            return first.atEnd() && second.atEnd();
    }
}

} // namespace orbivane
