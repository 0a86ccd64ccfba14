#include "rotationrun.h"

#include "consoletool.h"
#include "core/apptitle.h"
#include "core/dialogs.h"
#include "core/errortrap.h"
#include "core/eventpump.h"
#include "core/fileattributes.h"
#include "core/pathfiles.h"
#include "core/places.h"
#include "workfolder.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>
#include <QStringList>
#include <QThread>

#include <array>

namespace orbivane {

namespace {

// How long one pass of waiting for another program's run sleeps between looks.
constexpr int kLockPassMs = 50;
// The final message names at most this many files; a long list would not fit a screen.
constexpr int kListedFailures = 15;
// The tool says what went wrong in one line; more than this is not a reason any more.
constexpr qsizetype kReasonLimit = 300;

QString text(const char16_t *literal)
{
    return QString::fromUtf16(literal);
}

QString inFolder(const QString &folder, const QString &name)
{
    return folder + u'/' + name;
}

// What the run works from, taken when it starts.
struct Snapshot
{
    QStringList rows;
    bool option6 = false;
    bool option7 = false;
    QString folder;
    QString degrees;
    QString programFolder;
};

Snapshot takeSnapshot(const RunWindow &window)
{
    Snapshot snapshot;
    snapshot.option6 = window.Option6Selected();
    snapshot.option7 = window.Option7Selected();
    snapshot.folder = window.Text1Text();
    snapshot.degrees = window.SignedDegrees();
    snapshot.programFolder = window.ProgramFolder();
    const int rows = window.RowCount();
    snapshot.rows.reserve(rows);
    for (int row = 1; row <= rows; ++row)
        snapshot.rows.append(window.RowText(row));
    return snapshot;
}

QString identityKey(const FileIdentity &identity)
{
    return QStringLiteral("i:%1:%2").arg(identity.device).arg(identity.inode);
}

// Every way the run recognises a file by: its path as written (normalised), the real
// path behind links and "."/".." segments, and the real file (device and inode).
QStringList fileKeys(const QString &path)
{
    QStringList keys{QStringLiteral("p:") + NormalizeSlashes(path)};
    const QString canonical = QFileInfo(path).canonicalFilePath();
    if (!canonical.isEmpty())
        keys.append(QStringLiteral("c:") + canonical);
    if (const std::optional<FileIdentity> identity = FileIdentityOf(path))
        keys.append(identityKey(*identity));
    return keys;
}

bool sameFile(const QString &a, const QString &b)
{
    if (a == b || NormalizeSlashes(a) == NormalizeSlashes(b))
        return true;
    const std::optional<FileIdentity> first = FileIdentityOf(a);
    if (!first)
        return false;
    const std::optional<FileIdentity> second = FileIdentityOf(b);
    return second && *first == *second;
}

// The files of the run as they were when it started, so that a later row is still
// recognised after an earlier one has been rotated (and got a new identity).
class ListedFiles
{
public:
    explicit ListedFiles(const QStringList &rows)
    {
        m_keys.reserve(rows.size());
        for (qsizetype row = 0; row < rows.size(); ++row) {
            m_keys.append(fileKeys(rows[row]));
            for (const QString &key : m_keys.last())
                m_firstRow.insert(key, m_firstRow.value(key, int(row)));
        }
    }

    // The first row that lists the same file as row (row itself when none before it).
    int firstRowOf(int row) const
    {
        int first = row;
        for (const QString &key : m_keys[row])
            first = std::min(first, m_firstRow.value(key, row));
        return first;
    }

    // A row other than row's own file that path names, or -1.
    int otherRowAt(const QString &path, int row) const
    {
        const int own = firstRowOf(row);
        for (const QString &key : fileKeys(path)) {
            const auto found = m_firstRow.constFind(key);
            if (found != m_firstRow.cend() && firstRowOf(*found) != own)
                return *found;
        }
        return -1;
    }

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

FileStamp stampOf(const QString &path)
{
    FileStamp stamp;
    stamp.identity = FileIdentityOf(path);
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
    for (;;) {
        const QByteArray x = first.read(kChunk);
        const QByteArray y = second.read(kChunk);
        if (x != y)
            return false;
        if (x.isEmpty())
            return first.atEnd() && second.atEnd();
    }
}

// A copy left by another version of the program would go on running that version's
// tool (the work folder outlives updates): a tool or start script that differs from
// the shipped one counts as missing. Without a shipped tool there is nothing to renew.
bool isOutdatedToolCopy(const QString &shippedTools, const QString &toolCopy)
{
    for (const char16_t *name : {kConsoleToolMarker, kStartScriptName}) {
        const QString shipped = inFolder(shippedTools, text(name));
        if (IsExistingFile(shipped) && !sameBytes(shipped, inFolder(toolCopy, text(name))))
            return true;
    }
    return false;
}

// A work copy the run may rely on: ours alone, and byte for byte the source.
bool isVerifiedCopy(const QString &copy, const QString &source)
{
    return IsOwnPrivateEntry(copy) && IsExistingFile(copy) && sameBytes(copy, source);
}

// Makes path hold the bytes of original again. False when that could not be done.
bool restoreFrom(const QString &original, const QString &path)
{
    if (sameBytes(original, path))
        return true;
    try {
        ReplaceFileWithCopy(original, path);
    } catch (...) {
        return false;
    }
    return sameBytes(original, path);
}

// A part of the tool folder copy that exists but that another account owns or may
// change: running it would run whatever that account put there.
QString foreignToolPart(const QString &toolFolder)
{
    const std::array<QString, 3> parts{toolFolder,
                                       inFolder(toolFolder, text(kStartScriptName)),
                                       inFolder(toolFolder, text(kConsoleToolMarker))};
    for (const QString &part : parts) {
        if (FileAttributesOf(part) && !IsOwnPrivateEntry(part))
            return part;
    }
    return {};
}

QString firstLineOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(4096);
    for (const QByteArray &line : head.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            return QString::fromUtf8(trimmed).left(kReasonLimit);
    }
    return {};
}

// The tool's line without what the summary says anyway: its "error: " label and the
// path it was given, which in place is the work copy the user never chose.
QString bareReason(QString line, const QString &toolInput)
{
    if (line.startsWith(QLatin1String("error: ")))
        line.remove(0, 7);
    const QString named = toolInput + QStringLiteral(": ");
    if (line.startsWith(named) && line.size() > named.size())
        line.remove(0, named.size());
    return line;
}

QString failureReason(const ToolOutcome &outcome, bool toolSucceeded, const QString &toolInput,
                      const QString &outputPath)
{
    if (toolSucceeded)
        return QStringLiteral("the console tool left no result at %1").arg(outputPath);
    if (!outcome.reason.isEmpty())
        return bareReason(outcome.reason, toolInput);
    if (!outcome.exitCode)
        return QStringLiteral("the console tool could not be run");
    if (*outcome.exitCode < 0)
        return QStringLiteral("the console tool could not be started");
    return QStringLiteral("the console tool ended with exit code %1").arg(*outcome.exitCode);
}

// Waits, letting window events run, while a run of another copy of the program holds
// the work folder; a stop ends the wait (false: the turn was not taken). Without a
// lock file (no folder, or one nobody can write) there is nothing to share, and the
// run's own steps report what is wrong.
bool takeWorkFolderTurn(WorkFolderLock &lock, RunWindow &window, const bool &stopRequested)
{
    const QString folder = workFolder();
    if (lock.tryTake(folder) != WorkFolderLock::Attempt::Busy)
        return true;
    window.SetBusyPointer(true);
    window.SetProgressText(text(kWaitingText));
    do {
        PumpEvents();
        if (stopRequested)
            return false;
        QThread::msleep(kLockPassMs);
    } while (lock.tryTake(folder) == WorkFolderLock::Attempt::Busy);
    return true;
}

QString filesCount(int count)
{
    return count == 1 ? QStringLiteral("1 file") : QStringLiteral("%1 files").arg(count);
}

} // namespace

ToolOutcome CallConsoleTool(const QString &input, const QString &outputFolder,
                            const QString &rotation, ErrorTrap &trap)
{
    const QString errorFile = inFolder(inFolder(workFolder(), text(kToolFolderName)),
                                       text(kToolErrorFileName));
    // An earlier file's reason must never be read as this one's.
    QFile::remove(errorFile);
    ToolOutcome outcome;
    outcome.exitCode = InvokeConsoleTool(input, outputFolder, rotation, trap, errorFile);
    outcome.reason = firstLineOf(errorFile);
    QFile::remove(errorFile);
    return outcome;
}

QString RunSummaryText(const std::vector<FailedFile> &failures)
{
    QString summary = text(kDoneText);
    if (failures.empty())
        return summary;
    const qsizetype count = qsizetype(failures.size());
    summary += count == 1 ? QStringLiteral("\r\n\r\n1 file could not be rotated:")
                          : QStringLiteral("\r\n\r\n%1 files could not be rotated:").arg(count);
    for (qsizetype i = 0; i < count && i < kListedFailures; ++i)
        summary += QStringLiteral("\r\n") + failures[i].path + QStringLiteral(": ")
                   + failures[i].reason;
    if (count > kListedFailures)
        summary += QStringLiteral("\r\n... and %1 more.").arg(count - kListedFailures);
    return summary;
}

QString StoppedRunSummaryText(int rotated, int notStarted, const std::vector<FailedFile> &failures)
{
    QString summary = QStringLiteral("Stopped. %1 %2 rotated, %3 %4 not started.")
                          .arg(filesCount(rotated), rotated == 1 ? u"was" : u"were")
                          .arg(notStarted)
                          .arg(notStarted == 1 ? u"was" : u"were");
    // The failures read as they do after a whole run, without its "Done.".
    if (!failures.empty())
        summary += RunSummaryText(failures).mid(qsizetype(std::char_traits<char16_t>::length(kDoneText)));
    return summary;
}

RotationRun::RotationRun(ConsoleToolCall tool)
    : m_tool(std::move(tool))
{
}

void RotationRun::Start(RunWindow &window)
{
    // The run lets window events run while it waits; a click on "Start Rotating" then
    // must not start a second run inside this one.
    if (m_inProgress)
        return;
    m_inProgress = true;
    m_stopRequested = false;
    const auto finished = qScopeGuard([this] {
        m_inProgress = false;
        m_stopRequested = false;
    });
    Run(window);
}

void RotationRun::RequestStop()
{
    if (m_inProgress)
        m_stopRequested = true;
}

void RotationRun::Run(RunWindow &window)
{
    ErrorTrap trap{window.dialogs(), procedureLocation(QStringLiteral("Form1"),
                                                       QStringLiteral("PushButton2_Click"))};
    m_failures.clear();
    m_rotated = 0;
    m_notStarted = 0;
    Snapshot job;

    if (!trap.test(100, [&] {
            job = takeSnapshot(window);
            return !job.rows.isEmpty();
        })) {
        trap.run(188, [&] { window.dialogs().show(text(kNoFilesText)); });
        return;
    }
    if (!trap.test(102, [&] { return FolderExists(job.folder) || job.option7; })) {
        trap.run(186, [&] { window.dialogs().show(text(kNoFolderText)); });
        return;
    }
    if (!trap.test(104, [&] { return !job.degrees.isEmpty(); })) {
        trap.run(184, [&] { window.dialogs().show(text(kNoDegreeText)); });
        return;
    }

    // From here the run goes, and may be stopped, until its files are done.
    window.ShowRunning(true);
    auto runningShown = qScopeGuard([&] { window.ShowRunning(false); });

    WorkFolderLock lock;
    const bool haveTurn = takeWorkFolderTurn(lock, window, m_stopRequested);

    const QString shippedTools = inFolder(job.programFolder, text(kToolFolderName));
    const QString toolCopy = inFolder(workFolder(), text(kToolFolderName));
    if (!haveTurn) {
        // Stopped while waiting for its turn: not one file started, nothing to prepare.
    } else if (trap.test(106, [&] { return !PathExists(toolCopy); }))
        trap.run(108, [&] { CopyFolderOver(shippedTools, toolCopy); });
    else if (trap.test(110, [&] {
                 return !PathExists(inFolder(toolCopy, text(kConsoleToolMarker)))
                        || isOutdatedToolCopy(shippedTools, toolCopy);
             }))
        trap.run(112, [&] { CopyFolderOver(shippedTools, toolCopy); });
    const QString foreignTools = foreignToolPart(toolCopy);

    trap.begin(114);
    const int count = int(job.rows.size());
    const ListedFiles listed(job.rows);
    const auto fail = [&](const QString &path, const QString &reason) {
        m_failures.push_back({path, reason});
    };

    for (int i = 1; i <= count; ++i) {
        // A stop takes effect between two files, never inside one.
        if (!haveTurn || m_stopRequested) {
            m_notStarted = count - i + 1;
            break;
        }
        QString source;
        QString fileName;
        QString outputPath;
        QString outputFolder;

        trap.run(116, [&] { source = job.rows[i - 1]; });
        trap.run(118, [&] { window.SetProgressValue(double(i) / double(count) * 100.0); });
        trap.run(120, [&] { window.SetProgressText(text(kProcessingText) + FileNameOf(source)); });
        trap.run(122, [&] { PumpEvents(); });
        trap.run(124, [&] { window.SetBusyPointer(true); });
        trap.run(126, [&] { fileName = FileNameOf(source); });
        if (trap.test(128, [&] { return job.option6; })) {
            trap.run(130, [&] { outputPath = NormalizeSlashes(inFolder(job.folder, fileName)); });
            trap.run(132, [&] { outputFolder = job.folder; });
        } else if (trap.test(134, [&] { return job.option7; })) {
            trap.run(136, [&] {
                outputPath = NormalizeSlashes(inFolder(FolderOf(source), fileName));
            });
            trap.run(138, [&] { outputFolder = FolderOf(source); });
        }
        if (trap.test(140, [&] { return outputFolder.endsWith(u'/'); }))
            trap.run(142, [&] { outputFolder.chop(1); });
        trap.run(144, [&] { outputFolder = NormalizeSlashes(outputFolder); });

        // A file listed twice (under any path) is rotated once, not twice.
        if (listed.firstRowOf(i - 1) != i - 1)
            continue;
        if (outputPath.isEmpty()) {
            fail(source, QStringLiteral("no destination is chosen"));
            continue;
        }
        if (!foreignTools.isEmpty()) {
            fail(source, QStringLiteral("%1 belongs to another user or may be changed by others")
                             .arg(foreignTools));
            continue;
        }

        const bool inPlace = trap.test(146, [&] {
            return NormalizeSlashes(source) == outputPath || sameFile(source, outputPath);
        });
        if (!inPlace) {
            // A result never takes the place of another file of this run.
            const int other = listed.otherRowAt(outputPath, i - 1);
            if (other >= 0) {
                fail(source,
                     QStringLiteral("its result would replace %1, which is also in the list")
                         .arg(job.rows[other]));
                continue;
            }
        }

        // In place, the source stays where it is until the tool renames its complete
        // result over it; the tool reads a work copy that is the source byte for byte.
        QString toolInput = source;
        QString workCopy;
        bool haveWorkCopy = false;
        if (inPlace) {
            workCopy = NormalizeSlashes(inFolder(workFolder(), fileName));
            // A source in the work folder is its own work copy; nothing may delete it.
            if (!sameFile(workCopy, source)) {
                trap.run(148, [&] { DeleteFileQuietly(workCopy); });
                // The source never leaves its place, so its work copy need not survive
                // a crash: it is not flushed to disk.
                trap.run(150, [&] {
                    CopyFileGuarded(NormalizeSlashes(source), workCopy, Durability::Scratch);
                });
                haveWorkCopy = isVerifiedCopy(workCopy, source);
            }
            if (haveWorkCopy)
                trap.run(152, [&] { toolInput = workCopy; });
        }
        // Only a stale result is deleted: the in-place route never comes here.
        trap.run(154, [&] {
            if (!inPlace)
                DeleteFileQuietly(outputPath);
        });

        const FileStamp before = stampOf(outputPath);
        const ToolOutcome outcome = m_tool(toolInput, outputFolder, job.degrees, trap);
        const bool toolSucceeded =
            outcome.exitCode
            && (*outcome.exitCode == ConsoleToolExit::Rotated
                || *outcome.exitCode == ConsoleToolExit::RotatedWithWarnings);
        const FileStamp after = stampOf(outputPath);
        const bool resultThere = after.identity && after != before && IsExistingFile(outputPath);

        bool keepWorkCopy = false;
        if (!toolSucceeded || !resultThere) {
            QString reason = failureReason(outcome, toolSucceeded, toolInput, outputPath);
            if (inPlace && haveWorkCopy) {
                trap.run([&] { keepWorkCopy = !restoreFrom(workCopy, outputPath); });
                if (keepWorkCopy)
                    reason += QStringLiteral(" (the original is kept at %1)").arg(workCopy);
            }
            fail(source, reason);
        } else {
            ++m_rotated;
        }

        trap.run(166, [&] {
            const QString copy = NormalizeSlashes(inFolder(workFolder(), FileNameOf(toolInput)));
            if (!keepWorkCopy && !sameFile(copy, source) && !sameFile(copy, outputPath))
                DeleteFileQuietly(copy);
        });
    }
    lock.release();
    runningShown.dismiss();
    window.ShowRunning(false);

    trap.run(170, [&] { window.SetBusyPointer(false); });
    trap.run(172, [&] { window.SetProgressValue(0); });
    trap.run(174, [&] { window.SetProgressText(text(kProgressBarText)); });
    trap.run(182, [&] {
        if (m_notStarted > 0)
            window.dialogs().message(StoppedRunSummaryText(m_rotated, m_notStarted, m_failures),
                                     MessageButtons::Ok,
                                     m_failures.empty() ? MessageIcon::None : MessageIcon::Warning,
                                     applicationTitle());
        else if (m_failures.empty())
            window.dialogs().show(text(kDoneText));
        else
            window.dialogs().message(RunSummaryText(m_failures), MessageButtons::Ok,
                                     MessageIcon::Warning, applicationTitle());
    });
}

} // namespace orbivane
