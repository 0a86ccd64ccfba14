#include "workcopy.h"

#include "core/pathfiles.h"
#include "workfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace orbivane {

namespace {

const QString kCopyPrefix = QStringLiteral("copy-");
const QString kKeptPrefix = QStringLiteral("kept-");

} // namespace

WorkCopy::WorkCopy(const QString &source, const QString &workFolder)
    : m_folder(std::make_unique<QTemporaryDir>(workFolder + kPathSeparator + kCopyPrefix
                                               + QStringLiteral("XXXXXX")))
{
    if (!m_folder->isValid())
        return;
    m_path = NormalizeSlashes(QDir::toNativeSeparators(m_folder->path()) + kPathSeparator
                              + FileNameOf(source));
    m_sourceStamp = stampOf(source);
    // The source never leaves its place, so its copy need not survive a crash: it is
    // not flushed to disk.
    CopyFileGuarded(NormalizeSlashes(source), m_path, Durability::Scratch);
    QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    // Unchanged while it was copied (same file, size and time), so the copy holds the
    // same bytes without reading both again.
    m_ok = m_sourceStamp.identity && stampOf(source) == m_sourceStamp && IsOwnPrivateEntry(m_path)
           && QFileInfo(m_path).size() == m_sourceStamp.size;
}

WorkCopy::~WorkCopy() = default;

void WorkCopy::keep()
{
    m_folder->setAutoRemove(false);
    // Out of the leftovers' way, under a name that says what it holds.
    const QFileInfo copyFolder(m_folder->path());
    const QString folder = QDir::toNativeSeparators(copyFolder.filePath());
    const QString kept = QDir::toNativeSeparators(copyFolder.path()) + kPathSeparator + kKeptPrefix
                         + copyFolder.fileName().mid(kCopyPrefix.size());
    if (QDir().rename(folder, kept))
        m_path = kept + kPathSeparator + FileNameOf(m_path);
}

QString WorkCopy::recoverAfterFailure(const QString &source)
{
    const FileStamp now = stampOf(source);
    if (now == m_sourceStamp)
        return {};
    if (!now.identity) {
        if (restoreFrom(m_path, source))
            return {};
        keep();
        return QStringLiteral(" (the original is kept at %1)").arg(m_path);
    }
    keep();
    return QStringLiteral(" (it was changed by another program meanwhile and is left as it "
                          "is; the copy made before the run is kept at %1)")
        .arg(m_path);
}

void WorkCopy::removeLeftovers(const QString &workFolder)
{
    const QDir folder(workFolder);
    for (const QString &name :
         folder.entryList({kCopyPrefix + QStringLiteral("??????")}, QDir::Dirs | QDir::Hidden)) {
        QDir leftover(folder.filePath(name));
        leftover.removeRecursively();
    }
}

} // namespace orbivane
