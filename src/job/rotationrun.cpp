#include "rotationrun.h"

#include "consoletool.h"
#include "core/apptitle.h"
#include "core/dialogs.h"
#include "core/errortrap.h"
#include "core/eventpump.h"
#include "core/fileattributes.h"
#include "core/pathfiles.h"
#include "core/places.h"
#include "fileidentity.h"
#include "resultnames.h"
#include "runreport.h"
#include "toolfolder.h"
#include "workfolder.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QScopeGuard>
#include <QStringList>
#include <QTemporaryFile>
#include <QThread>

#include <array>
#include <optional>

namespace orbivane {

namespace {

// How long one pass of waiting for another program's run sleeps between looks.
constexpr int kLockPassMs = 50;

QString text(const char16_t *literal)
{
    return QString::fromUtf16(literal);
}

QString inFolder(const QString &folder, const QString &name)
{
    return folder + kPathSeparator + name;
}

// What the run works from, taken when it starts.
struct Snapshot
{
    QStringList rows;
    std::vector<RowChoice> choices; // one per row
    bool saveToChosenFolder = false;
    bool saveBesideOriginal = false;
    QString folder;
    QString degrees;
    QString programFolder;
};

Snapshot takeSnapshot(const RunWindow &window)
{
    Snapshot snapshot;
    snapshot.saveToChosenFolder = window.saveToChosenFolder();
    snapshot.saveBesideOriginal = window.saveBesideOriginal();
    snapshot.folder = window.destinationFolder();
    snapshot.degrees = window.uprightChosen() ? text(kUprightRotation) : window.signedDegrees();
    snapshot.programFolder = window.programFolder();
    const int rows = window.rowCount();
    snapshot.rows.reserve(rows);
    snapshot.choices.reserve(std::size_t(rows));
    for (int row = 1; row <= rows; ++row) {
        snapshot.rows.append(window.rowText(row));
        snapshot.choices.push_back(window.rowChoice(row));
    }
    return snapshot;
}

// Whether a file can be made in folder: asked by making one, since permission bits,
// access lists and read-only mounts all have their say.
bool isWritableFolder(const QString &folder)
{
    QTemporaryFile probe(inFolder(folder, QStringLiteral(".orbivane-write-check-XXXXXX")));
    return probe.open();
}

// The name of each row's result in the chosen folder, clashes resolved for the whole
// list at once; rows listed twice claim nothing.
std::vector<ResultName> plannedResultNames(const Snapshot &job, const ListedFiles &listed)
{
    const std::size_t count = std::size_t(job.rows.size());
    std::vector<bool> inPlace(count);
    std::vector<bool> skip(count);
    for (std::size_t i = 0; i < count; ++i) {
        const QString &source = job.rows[qsizetype(i)];
        const QString target = NormalizeSlashes(inFolder(job.folder, FileNameOf(source)));
        skip[i] = listed.firstRowOf(int(i)) != int(i);
        inPlace[i] = !skip[i] && (NormalizeSlashes(source) == target || sameFile(source, target));
    }
    return resultNamesInOneFolder(job.rows, inPlace, skip);
}

// Takes the work folder's lock, waiting while another run holds it; false when the
// run was stopped meanwhile. A lock that cannot be had at all lets the run go: the
// run's own steps report what is wrong.
bool takeWorkFolderTurn(WorkFolderLock &lock, RunWindow &window, const bool &stopRequested)
{
    const QString folder = workFolder();
    if (lock.tryTake(folder) != WorkFolderLock::Attempt::Busy)
        return true;
    window.setBusyPointer(true);
    window.setProgressText(text(kWaitingText));
    do {
        PumpEvents();
        if (stopRequested)
            return false;
        QThread::msleep(kLockPassMs);
    } while (lock.tryTake(folder) == WorkFolderLock::Attempt::Busy);
    return true;
}

} // namespace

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
    ErrorTrap trap{window.dialogs(), Procedure::StartRotating};
    m_failures.clear();
    m_upright.clear();
    m_renamed.clear();
    m_stoppedFile.clear();
    m_rotated = 0;
    m_notStarted = 0;
    Snapshot job;

    if (!trap.test(StartRotatingStep::CheckRows, [&] {
            job = takeSnapshot(window);
            return !job.rows.isEmpty();
        })) {
        trap.run(StartRotatingStep::ShowNoFiles,
                 [&] { window.dialogs().show(text(kNoFilesText)); });
        return;
    }
    if (!trap.test(StartRotatingStep::CheckFolder,
                   [&] { return FolderExists(job.folder) || job.saveBesideOriginal; })) {
        trap.run(StartRotatingStep::ShowNoFolder,
                 [&] { window.dialogs().show(text(kNoFolderText)); });
        return;
    }
    // One message for the folder, not one failure for each of its files.
    if (job.saveToChosenFolder && !isWritableFolder(job.folder)) {
        trap.run(StartRotatingStep::ShowNoFolder,
                 [&] { window.dialogs().show(text(kUnwritableFolderText)); });
        return;
    }
    if (!trap.test(StartRotatingStep::CheckAngle, [&] { return !job.degrees.isEmpty(); })) {
        trap.run(StartRotatingStep::ShowNoAngle,
                 [&] { window.dialogs().show(text(kNoDegreeText)); });
        return;
    }

    // From here the run goes, and may be stopped, until its files are done.
    window.showRunning(true);
    auto runningShown = qScopeGuard([&] { window.showRunning(false); });

    // Only a folder of the user's own is used; one that another account put in its
    // place is never entered. A folder that cannot be made is met by the steps below.
    const bool privateWork = makePrivateFolder(workFolder());
    const QString foreignWork = !privateWork && FolderExists(workFolder()) ? workFolder()
                                                                           : QString();

    WorkFolderLock lock;
    const bool haveTurn = foreignWork.isEmpty() ? takeWorkFolderTurn(lock, window, m_stopRequested)
                                                : !m_stopRequested;

    const QString shippedTools = inFolder(job.programFolder, text(kToolFolderName));
    const QString toolCopy = inFolder(workFolder(), text(kToolFolderName));
    if (!haveTurn || !foreignWork.isEmpty()) {
        // Stopped while waiting for its turn, or no folder of our own to prepare.
    } else if (trap.test(StartRotatingStep::CheckToolCopyMissing,
                         [&] { return !PathExists(toolCopy); }))
        trap.run(StartRotatingStep::CopyToolFolder,
                 [&] { CopyFolderOver(shippedTools, toolCopy); });
    else if (trap.test(StartRotatingStep::CheckToolCopyOutdated, [&] {
                 return !PathExists(inFolder(toolCopy, text(kConsoleToolMarker)))
                        || isOutdatedToolCopy(shippedTools, toolCopy);
             }))
        trap.run(StartRotatingStep::RenewToolFolder,
                 [&] { CopyFolderOver(shippedTools, toolCopy); });
    const QString foreignTools = foreignWork.isEmpty() ? foreignToolPart(toolCopy) : foreignWork;

    const int count = int(job.rows.size());
    const ListedFiles listed(job.rows);
    const std::vector<ResultName> resultNames = job.saveToChosenFolder
                                                    ? plannedResultNames(job, listed)
                                                    : std::vector<ResultName>{};
    const auto fail = [&](const QString &path, const QString &reason) {
        m_failures.push_back({path, reason});
    };

    for (int i = 1; i <= count; ++i) {
        if (!haveTurn || m_stopRequested) {
            m_notStarted = count - i + 1;
            break;
        }
        QString source;
        QString fileName;
        QString outputPath;
        QString outputFolder;

        trap.run(StartRotatingStep::TakeRow, [&] { source = job.rows[i - 1]; });
        trap.run(StartRotatingStep::ShowProgress,
                 [&] { window.setProgressValue(double(i) / double(count) * 100.0); });
        trap.run(StartRotatingStep::ShowFileName,
                 [&] { window.setProgressText(text(kProcessingText) + FileNameOf(source)); });
        window.fileStarted(i, count, source);
        const auto reportOutcome = qScopeGuard([&, failed = m_failures.size(), rotated = m_rotated,
                                                noneStopped = m_stoppedFile.isEmpty()] {
            if (m_failures.size() > failed)
                window.fileFinished(i, FileOutcome::Failed, m_failures.back().reason);
            else if (m_rotated > rotated)
                window.fileFinished(i, FileOutcome::Rotated, {});
            else if (noneStopped && !m_stoppedFile.isEmpty())
                window.fileFinished(i, FileOutcome::Stopped, {});
        });
        trap.run(StartRotatingStep::PumpEvents, [&] { PumpEvents(); });
        // A stop that came with those events leaves this file not started.
        if (m_stopRequested) {
            m_notStarted = count - i + 1;
            break;
        }
        trap.run(StartRotatingStep::ShowBusyPointer, [&] { window.setBusyPointer(true); });
        trap.run(StartRotatingStep::TakeFileName, [&] { fileName = FileNameOf(source); });
        if (trap.test(StartRotatingStep::CheckSaveToChosenFolder,
                      [&] { return job.saveToChosenFolder; })) {
            trap.run(StartRotatingStep::ChosenFolderPath, [&] {
                outputPath = NormalizeSlashes(
                    inFolder(job.folder, resultNames[std::size_t(i - 1)].name));
            });
            trap.run(StartRotatingStep::ChosenFolder, [&] { outputFolder = job.folder; });
        } else if (trap.test(StartRotatingStep::CheckSaveBesideOriginal,
                             [&] { return job.saveBesideOriginal; })) {
            trap.run(StartRotatingStep::OriginalFolderPath,
                     [&] { outputPath = NormalizeSlashes(inFolder(FolderOf(source), fileName)); });
            trap.run(StartRotatingStep::OriginalFolder, [&] { outputFolder = FolderOf(source); });
        }
        if (trap.test(StartRotatingStep::CheckTrailingSeparator,
                      [&] { return outputFolder.endsWith(kPathSeparator); }))
            trap.run(StartRotatingStep::DropTrailingSeparator, [&] { outputFolder.chop(1); });
        trap.run(StartRotatingStep::NormalizeOutputFolder,
                 [&] { outputFolder = NormalizeSlashes(outputFolder); });

        // A file listed twice (under any path) is rotated once, not twice.
        if (listed.firstRowOf(i - 1) != i - 1)
            continue;
        if (outputPath.isEmpty()) {
            fail(source, QStringLiteral("no destination is chosen"));
            continue;
        }
        QString ruleProblem;
        const std::optional<QString> madeRule = RotationRule(job.choices[std::size_t(i - 1)],
                                                             job.degrees, &ruleProblem);
        if (!madeRule) {
            fail(source, ruleProblem);
            continue;
        }
        const QString &rule = *madeRule;
        if (const QString problem = ToolArgumentProblem(source, outputFolder); !problem.isEmpty()) {
            fail(source, problem);
            continue;
        }
        if (!foreignTools.isEmpty()) {
            fail(source, QStringLiteral("%1 belongs to another user or may be changed by others")
                             .arg(foreignTools));
            continue;
        }

        const bool inPlace = trap.test(StartRotatingStep::CheckInPlace, [&] {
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

        // In place the tool reads the source itself: it puts its result in place only whole,
        // only while the source is still the file it read (another program's save is never
        // replaced), and gives it the source's owner, attributes and access lists. No copy
        // of the user's file is ever made outside its own folder.
        const QString &toolInput = source;
        // Only a stale result is deleted: the in-place route never comes here.
        trap.run(StartRotatingStep::DeleteStaleResult, [&] {
            if (!inPlace)
                DeleteFileQuietly(outputPath);
        });

        const FileStamp before = stampOf(outputPath);
        const QString outputName = job.saveToChosenFolder && resultNames[std::size_t(i - 1)].renamed
                                       ? resultNames[std::size_t(i - 1)].name
                                       : QString();
        const ToolOutcome outcome = m_tool({toolInput, outputFolder, rule, outputName}, trap,
                                           [this] { return m_stopRequested; });
        const bool toolSucceeded = outcome.exitCode
                                   && (*outcome.exitCode == ConsoleToolExit::Rotated
                                       || *outcome.exitCode
                                              == ConsoleToolExit::RotatedWithWarnings);
        const FileStamp after = stampOf(outputPath);
        // A file with nothing to turn is left as it was, in place.
        const bool resultThere = after.identity && IsExistingFile(outputPath)
                                 && (after != before
                                     || (inPlace && outcome.unchanged && after == before));

        // Stopped in the middle: the tool puts a result in place only whole, so the file
        // is as it was, unless the result was already in place when the tool was ended.
        const bool stoppedHere = m_stopRequested && !toolSucceeded && !resultThere;
        if (stoppedHere) {
            m_stoppedFile = FileNameOf(source);
        } else if (!toolSucceeded || !resultThere) {
            fail(source, failureReason(outcome, toolSucceeded, toolInput, outputPath));
        } else {
            ++m_rotated;
            if (job.saveToChosenFolder && resultNames[std::size_t(i - 1)].renamed)
                m_renamed.push_back({source, resultNames[std::size_t(i - 1)].name});
            if (outcome.upright)
                m_upright.push_back({source, *outcome.upright});
        }

        if (stoppedHere) {
            m_notStarted = count - i;
            break;
        }
    }
    for (int i = count - m_notStarted + 1; i <= count; ++i)
        window.fileFinished(i, FileOutcome::NotStarted, {});
    lock.release();
    runningShown.dismiss();
    window.showRunning(false);

    trap.run(StartRotatingStep::ShowDefaultPointer, [&] { window.setBusyPointer(false); });
    trap.run(StartRotatingStep::ResetProgress, [&] { window.setProgressValue(0); });
    trap.run(StartRotatingStep::ResetProgressText,
             [&] { window.setProgressText(text(kProgressBarText)); });
    trap.run(StartRotatingStep::ShowSummary, [&] {
        if (window.closing())
            return; // the user asked to quit: the window goes without a message
        if (m_notStarted > 0 || !m_stoppedFile.isEmpty())
            window.dialogs().message(StoppedRunSummaryText(m_rotated, m_notStarted, m_failures,
                                                           m_upright, m_renamed, m_stoppedFile),
                                     MessageButtons::Ok,
                                     m_failures.empty() ? MessageIcon::None : MessageIcon::Warning,
                                     applicationTitle());
        else if (m_failures.empty())
            window.dialogs().show(RunSummaryText(m_failures, m_upright, m_renamed));
        else
            window.dialogs().message(RunSummaryText(m_failures, m_upright, m_renamed),
                                     MessageButtons::Ok, MessageIcon::Warning, applicationTitle());
    });
}

} // namespace orbivane
