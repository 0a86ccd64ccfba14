#include "pathfiles.h"

#include "apperror.h"
#include "eventpump.h"
#include "fileattributes.h"

#include <QList>

namespace orbivane {

namespace {

constexpr QChar kSeparator = kPathSeparator;

// One left-to-right pass over non-overlapping pairs of separators.
QString collapseSeparatorPairs(QStringView text)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        result.append(text[i]);
        if (text[i] == kSeparator && i + 1 < text.size() && text[i + 1] == kSeparator)
            ++i;
    }
    return result;
}

QString joined(const QString &folder, const QString &name)
{
    if (folder.endsWith(kSeparator))
        return folder + name;
    return folder + kSeparator + name;
}

bool isBlank(const QString &text)
{
    for (const QChar c : text) {
        if (c != u' ')
            return false;
    }
    return true;
}

void copyTree(const QString &source, const QString &destination,
              const std::optional<FileIdentity> &destinationRoot, QList<FileIdentity> &branch)
{
    const std::optional<FileIdentity> identity = FileIdentityOf(source);
    if (!identity)
        throw AppError::standard(ErrorNumber::PathNotFound);
    // A link back to a folder on the way down would make the copy endless.
    if (branch.contains(*identity))
        return;
    branch.append(*identity);

    const std::optional<int> existing = FileAttributesOf(destination);
    const bool created = !existing;
    if (created)
        MakeFolder(destination);
    else if (!(*existing & FileAttribute::Directory))
        throw AppError::standard(ErrorNumber::FileAlreadyExists);

    // The listing is taken once, before anything is written, and the destination
    // itself is passed over, so copying a folder into one of its own subfolders ends.
    const std::optional<FileIdentity> root = destinationRoot ? destinationRoot
                                                             : FileIdentityOf(destination);
    for (const QString &name : FolderEntryNames(source)) {
        const QString from = joined(source, name);
        const QString to = joined(destination, name);
        const std::optional<int> attributes = FileAttributesOf(from);
        // A dangling link has nothing to copy; pipes, sockets and devices are no files
        // to copy and could block the reader. (The archive bit cannot tell: on Windows
        // it is the user's backup mark, and ordinary files may lack it.)
        if (!attributes)
            continue;
        if (*attributes & FileAttribute::Directory) {
            if (FileIdentityOf(from) == root)
                continue;
            copyTree(from, to, root, branch);
        } else if (CanOpenExistingFile(from)) {
            ReplaceFileWithCopy(from, to);
        }
    }
    if (created)
        SetPermissionsLike(destination, source);
    branch.removeLast();
}

} // namespace

QString NormalizeSlashes(const QString &path)
{
    if (!path.startsWith(kSeparator))
        return collapseSeparatorPairs(path);
    qsizetype start = 0;
    while (start < path.size() && path[start] == kSeparator)
        ++start;
    const QString rest = collapseSeparatorPairs(QStringView(path).mid(start));
    // Two or more leading separators keep the place of a network prefix, as exactly
    // two. A single one is the root on POSIX; on Windows it becomes two as well.
    const QString prefix(kSeparator);
#ifdef Q_OS_WIN
    return prefix + prefix + rest;
#else
    return (start == 1 ? prefix : prefix + prefix) + rest;
#endif
}

QString FileNameOf(const QString &path)
{
    return path.mid(path.lastIndexOf(kSeparator) + 1);
}

QString FolderOf(const QString &path)
{
    const qsizetype last = path.lastIndexOf(kSeparator);
    if (last < 0)
        return {};
    // The 1-based position has always been held in 16 bits.
    if (last + 1 > 32767)
        throw AppError::standard(ErrorNumber::Overflow);
    return path.left(last + 1);
}

bool FolderExists(const QString &path)
{
    const std::optional<int> attributes = FileAttributesOf(path);
    return attributes && (*attributes & FileAttribute::Directory);
}

bool PathExists(const QString &path)
{
    return LastModifiedOf(path).has_value();
}

bool IsExistingFile(const QString &path)
{
    return CanOpenExistingFile(path);
}

void DeleteFileQuietly(const QString &path)
{
    try {
        PumpEvents();
        try {
            RemoveFile(path, false);
        } catch (...) {
            ForceDeleteFile(path);
        }
    } catch (...) {
    }
}

void ForceDeleteFile(const QString &path)
{
    RemoveFile(path, true);
}

void CopyFolderOver(const QString &sourceFolder, const QString &destinationFolder)
{
    if (!FolderExists(sourceFolder))
        throw AppError::standard(ErrorNumber::PathNotFound);
    QList<FileIdentity> branch;
    copyTree(sourceFolder, destinationFolder, std::nullopt, branch);
}

void CopyFileGuarded(const QString &sourcePath, const QString &destinationPath,
                     Durability durability)
{
    try {
        if (isBlank(sourcePath) || isBlank(destinationPath))
            return;
        // "*" and "?" are ordinary name characters here, so the source is one file and
        // the destination stays exactly what the caller named.
        const QString source = NormalizeSlashes(sourcePath);
        const QString destination = NormalizeSlashes(destinationPath);
        if (IsExistingFile(source) && FolderExists(FolderOf(destination)))
            CopyFileQuietly(source, destination, durability);
    } catch (...) {
    }
}

void CopyFileQuietly(const QString &sourcePath, const QString &destinationPath,
                     Durability durability)
{
    try {
        // A destination ending in a separator names a folder: the copy keeps its name.
        QString destination = destinationPath;
        if (destination.endsWith(kSeparator))
            destination += FileNameOf(sourcePath);
        ReplaceFileWithCopy(sourcePath, destination, durability);
    } catch (...) {
    }
}

void WriteTextFile(const QString &text, const QString &path, Durability durability)
{
    ReplaceFileWithBytes(path, text.toUtf8(), durability);
}

} // namespace orbivane
