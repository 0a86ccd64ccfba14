#include "addfiles.h"

#include "addfolder.h"
#include "folderlisting.h"

#include "core/apperror.h"
#include "core/errortrap.h"
#include "core/fileattributes.h"
#include "core/pathfiles.h"

#include <QDir>
#include <QMimeData>
#include <QStringDecoder>

#include <exception>
#include <optional>

namespace orbivane {

namespace {

// A statement of AddFilesFromFolder: through the caller's trap when there is one,
// otherwise plainly, so that its failure reaches the caller.
template<class Statement>
void step(ErrorTrap *trap, AddAllInFolderStep number, Statement &&statement)
{
    if (trap)
        trap->run(number, statement);
    else
        statement();
}

template<class Condition>
bool check(ErrorTrap *trap, AddAllInFolderStep number, Condition &&condition)
{
    return trap ? trap->test(number, condition) : static_cast<bool>(condition());
}

// Hidden + archive and nothing else: a hidden file of the ordinary kind, never added
// from a folder. (Read-only hidden files and links are.)
constexpr int kHiddenArchive = FileAttribute::Hidden | FileAttribute::Archive;

// The folder as the open dialog reports it: without trailing separator except at the
// root ("/", or a drive root "C:\").
QString dialogFolderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(kPathSeparator);
    if (slash < 0)
        return {};
    if (slash == 0 || (kPathSeparator == u'\\' && slash == 2 && path[1] == u':'))
        return path.left(slash + 1);
    return path.left(slash);
}

#ifdef Q_OS_WIN
// A host names a network share, whose files are as much the user's as local ones.
bool isLocalUrl(const QUrl &url)
{
    return url.isLocalFile();
}

QString localPathOf(const QUrl &url)
{
    if (!url.isLocalFile())
        throw AppError(ErrorNumber::FileNotFound, QStringLiteral("Not a file on this computer"));
    const QString path = QDir::toNativeSeparators(url.toLocalFile());
    if (path.isEmpty() || path.contains(QChar(u'\0')))
        throw AppError(ErrorNumber::FileNotFound,
                       QStringLiteral("The name cannot be read as text, so it cannot be listed"));
    return path;
}
#else
bool isLocalUrl(const QUrl &url)
{
    // A host would make the path name a place on another machine; read as a local
    // path ("//host/...") it would name a different file here.
    return url.isLocalFile() && (url.host().isEmpty() || url.host() == u"localhost");
}

// The dropped item's path, or a failure when the URL cannot stand for a local path
// faithfully.
QString localPathOf(const QUrl &url)
{
    if (!isLocalUrl(url))
        throw AppError(ErrorNumber::FileNotFound, QStringLiteral("Not a file on this computer"));
    const QByteArray bytes = QByteArray::fromPercentEncoding(
        url.path(QUrl::FullyEncoded).toLatin1());
    QStringDecoder strictUtf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString path = strictUtf8.decode(bytes);
    if (strictUtf8.hasError() || bytes.contains('\0') || path.isEmpty())
        throw AppError(ErrorNumber::FileNotFound,
                       QStringLiteral("The name cannot be read as text, so it cannot be listed"));
    return path;
}
#endif

} // namespace

QString tooManyFilesMessage()
{
    return QStringLiteral("You've selected too many files to add.\r\r"
                          "Please try adding via the \"Add All\" button.");
}

qsizetype explorerResultLength(const QStringList &chosen)
{
    if (chosen.isEmpty())
        return 0;
    if (chosen.size() == 1)
        return chosen.first().size() + 1;
    const QString folder = dialogFolderOf(chosen.first());
    qsizetype length = folder.size() + 1;
    for (const QString &path : chosen) {
        // A name from another folder could only be given with its full path.
        const bool inFolder = dialogFolderOf(path) == folder;
        length += (inFolder ? FileNameOf(path).size() : path.size()) + 1;
    }
    return length + 1;
}

QString addAllPrompt()
{
    return QStringLiteral("Enter file extension to load:\r\r"
                          "(* for all files, txt for all txt files, doc for all doc files, etc.)");
}

QString addAllPattern(const QString &extension)
{
    return QStringLiteral("*.") + extension;
}

QString joinPath(const QString &folder, const QString &name)
{
    return folder.endsWith(kPathSeparator) ? QString(folder + name)
                                           : QString(folder + kPathSeparator + name);
}

void AddFilesFromFolder(const QString &folder, const QString &pattern, const AddRowFunction &addRow,
                        Dialogs &dialogs, ErrorTrap *trap)
{
    QStringList work;
    step(trap, AddAllInFolderStep::StartFolderList, [&] {
        work = {folder.endsWith(kPathSeparator) ? folder : QString(folder + kPathSeparator)};
    });
    step(trap, AddAllInFolderStep::WalkFolders,
         [&] { GetSubDirectories2016(work, true, dialogs); });

    for (const QString &entry : std::as_const(work)) {
        QString folderPath;
        step(trap, AddAllInFolderStep::TakeFolderPath,
             [&] { folderPath = IsRootFolder(entry) ? entry : entry.chopped(1); });
        QStringList names;
        step(trap, AddAllInFolderStep::ListFiles,
             [&] { names = ListFolderFiles(folderPath, pattern); });
        for (const QString &name : std::as_const(names)) {
            if (!check(trap, AddAllInFolderStep::CheckNotTemporary,
                       [&] { return !name.startsWith(u'~'); }))
                continue;
            QString path;
            step(trap, AddAllInFolderStep::JoinPath, [&] { path = joinPath(folderPath, name); });
            // The file test (IsExistingFile) was passed by every name ListFolderFiles
            // gave a moment ago; asking again would double the walk's cost per file.
            // A file gone since then has no attributes and is left out.
            if (check(trap, AddAllInFolderStep::AddFile, [&] {
                    const std::optional<int> attributes = FileAttributesOf(path);
                    return attributes && *attributes != kHiddenArchive;
                }))
                step(trap, AddAllInFolderStep::AddFile, [&] { addRow(NormalizeSlashes(path)); });
        }
    }
}

bool IsLocalFileDrop(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return false;
    const QList<QUrl> urls = data->urls();
    if (urls.isEmpty())
        return false;
    for (const QUrl &url : urls) {
        if (!isLocalUrl(url))
            return false;
    }
    return true;
}

QList<DropFailure> AddDroppedItems(const QList<QUrl> &urls, const AddRowFunction &addRow,
                                   Dialogs &dialogs)
{
    QList<DropFailure> failures;
    for (const QUrl &url : urls) {
        try {
            const QString path = localPathOf(url);
            const std::optional<int> attributes = FileAttributesOf(path);
            if (attributes && (*attributes & FileAttribute::Directory))
                AddFilesFromFolder(path, QStringLiteral("*.*"), addRow, dialogs);
            else
                addRow(path);
        } catch (...) {
            const QString item = url.isLocalFile() ? url.toLocalFile() : url.toDisplayString();
            failures.append({item, describeException(std::current_exception())});
        }
    }
    return failures;
}

QString dropFailureMessage(const QList<DropFailure> &failures)
{
    // Enough lines to recognise the items; a box taller than the screen helps nobody.
    constexpr qsizetype kShown = 20;
    QString text = failures.size() == 1
                       ? QStringLiteral("This dropped item could not be added:\r\r")
                       : QStringLiteral("These dropped items could not be added:\r\r");
    for (qsizetype i = 0; i < failures.size() && i < kShown; ++i)
        text += failures[i].item + QStringLiteral(" (") + failures[i].reason
                + QStringLiteral(")\r");
    if (failures.size() > kShown)
        text += QStringLiteral("... and %1 more.\r").arg(failures.size() - kShown);
    text.chop(1);
    return text;
}

} // namespace orbivane
