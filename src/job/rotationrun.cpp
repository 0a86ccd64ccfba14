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
#include "runreport.h"
#include "toolfolder.h"
#include "workfolder.h"

#include <QScopeGuard>
#include <QThread>

#include <algorithm>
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

RunSnapshot takeSnapshot(const RunWindow &window)
{
    return {window.rows(), window.jobOptions()};
}

// Shows the one message of a run that cannot start; false when it can.
bool refused(RunRefusal refusal, RunWindow &window, ErrorTrap &trap)
{
    const struct
    {
        RunRefusal refusal;
        StartRotatingStep step;
        const char16_t *message;
    } messages[] = {
        {RunRefusal::NoFiles, StartRotatingStep::ShowNoFiles, kNoFilesText},
        {RunRefusal::NoFolder, StartRotatingStep::ShowNoFolder, kNoFolderText},
        {RunRefusal::UnwritableFolder, StartRotatingStep::ShowNoFolder, kUnwritableFolderText},
        {RunRefusal::NoAngle, StartRotatingStep::ShowNoAngle, kNoDegreeText},
    };
    for (const auto &shown : messages) {
        if (shown.refusal == refusal) {
            trap.run(shown.step, [&] { window.dialogs().show(text(shown.message)); });
            return true;
        }
    }
    return false;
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

// A copy of the shipped tool folder in the work folder, made when it is missing, lacks
// the tool or is outdated.
void refreshToolCopy(const QString &shippedTools, const QString &toolCopy, ErrorTrap &trap)
{
    if (trap.test(StartRotatingStep::CheckToolCopyMissing, [&] { return !PathExists(toolCopy); }))
        trap.run(StartRotatingStep::CopyToolFolder,
                 [&] { CopyFolderOver(shippedTools, toolCopy); });
    else if (trap.test(StartRotatingStep::CheckToolCopyOutdated, [&] {
                 return !PathExists(inFolder(toolCopy, text(kConsoleToolMarker)))
                        || isOutdatedToolCopy(shippedTools, toolCopy);
             }))
        trap.run(StartRotatingStep::RenewToolFolder,
                 [&] { CopyFolderOver(shippedTools, toolCopy); });
}

bool toolSucceeded(const ToolOutcome &outcome)
{
    return outcome.exitCode
           && (*outcome.exitCode == exitStatus(ExitCode::rotated)
               || *outcome.exitCode == exitStatus(ExitCode::rotatedWithWarnings));
}

} // namespace

// Where the run's tool lives, once the run has its turn in the work folder.
struct RotationRun::ToolPlace
{
    WorkFolderLock lock;
    // False when stopped while waiting for the turn: no file is started.
    bool haveTurn = false;
    // A part of the tool's folder another account owns or others may change; every
    // file fails with it named. Empty for a folder of the user's own.
    QString foreignTools;
};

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
    m_results.clear();
    m_stoppedFile.clear();
    m_rotated = 0;
    m_notStarted = 0;

    RunSnapshot snapshot;
    QString programFolder;
    trap.run(StartRotatingStep::CheckRows, [&] {
        snapshot = takeSnapshot(window);
        programFolder = window.programFolder();
    });
    const RunPlan plan = planRun(snapshot);
    if (refused(plan.refusal, window, trap))
        return;

    // From here the run goes, and may be stopped, until its files are done.
    window.showRunning(true);
    auto runningShown = qScopeGuard([&] { window.showRunning(false); });

    // Only a folder of the user's own is used; one that another account put in its
    // place is never entered. A folder that cannot be made is met by the steps below.
    ToolPlace tools;
    const bool privateWork = makePrivateFolder(workFolder());
    const QString foreignWork = !privateWork && FolderExists(workFolder()) ? workFolder()
                                                                           : QString();
    tools.haveTurn = foreignWork.isEmpty() ? takeWorkFolderTurn(tools.lock, window, m_stopRequested)
                                           : !m_stopRequested;
    const QString toolCopy = inFolder(workFolder(), text(kToolFolderName));
    if (tools.haveTurn && foreignWork.isEmpty())
        refreshToolCopy(inFolder(programFolder, text(kToolFolderName)), toolCopy, trap);
    tools.foreignTools = foreignWork.isEmpty() ? foreignToolPart(toolCopy) : foreignWork;

    executeFiles(plan, tools, window, trap);
    tools.lock.release();
    runningShown.dismiss();
    window.showRunning(false);
    showSummary(window, trap);
}

void RotationRun::executeFiles(const RunPlan &plan, const ToolPlace &tools, RunWindow &window,
                               ErrorTrap &trap)
{
    const int count = int(plan.files.size());
    for (int i = 0; i < count; ++i) {
        const FilePlan &file = plan.files[std::size_t(i)];
        if (!tools.haveTurn || m_stopRequested)
            return leaveNotStarted(plan, i, window);
        trap.run(StartRotatingStep::ShowProgress,
                 [&] { window.setProgressValue(double(i + 1) / double(count) * 100.0); });
        trap.run(StartRotatingStep::ShowFileName,
                 [&] { window.setProgressText(text(kProcessingText) + FileNameOf(file.source)); });
        window.fileStarted(i + 1, count, file.source);
        trap.run(StartRotatingStep::PumpEvents, [&] { PumpEvents(); });
        // A stop that came with those events leaves this file not started.
        if (m_stopRequested)
            return leaveNotStarted(plan, i, window);
        trap.run(StartRotatingStep::ShowBusyPointer, [&] { window.setBusyPointer(true); });
        const FileResult result = executeFile(file, i, tools, trap);
        record(result, file, window);
        if (result.outcome == FileOutcome::Stopped)
            return leaveNotStarted(plan, i + 1, window);
    }
}

FileResult RotationRun::executeFile(const FilePlan &file, int row, const ToolPlace &tools,
                                    ErrorTrap &trap)
{
    FileResult result{row, file.source, FileOutcome::Failed, file.problem};
    if (file.sameFileAs >= 0) {
        // Its row's turn rotated it; this row shares that outcome.
        const FileResult &first = m_results[std::size_t(file.sameFileAs)];
        return {row, file.source, first.outcome, first.reason, first.upright, true};
    }
    if (!file.problem.isEmpty())
        return result;
    if (!tools.foreignTools.isEmpty()) {
        result.reason = QStringLiteral("%1 belongs to another user or may be changed by others")
                            .arg(tools.foreignTools);
        return result;
    }
    // In place the tool reads the source itself: it puts its result in place only whole,
    // only while the source is still the file it read (another program's save is never
    // replaced), and gives it the source's owner, attributes and access lists. No copy
    // of the user's file is ever made outside its own folder. Only a stale result is
    // deleted.
    trap.run(StartRotatingStep::DeleteStaleResult, [&] {
        if (!file.inPlace)
            DeleteFileQuietly(file.outputPath);
    });
    const FileStamp before = stampOf(file.outputPath);
    const ToolOutcome outcome = m_tool({file.source, file.outputFolder, file.rule, file.outputName},
                                       trap, [this] { return m_stopRequested; });
    const bool succeeded = toolSucceeded(outcome);
    const FileStamp after = stampOf(file.outputPath);
    // A file with nothing to turn is left as it was, in place.
    const bool resultThere = after.identity && IsExistingFile(file.outputPath)
                             && (after != before || (file.inPlace && outcome.unchanged));
    // Stopped in the middle: the tool puts a result in place only whole, so the file is
    // as it was, unless the result was already in place when the tool was ended.
    if (m_stopRequested && !succeeded && !resultThere)
        result.outcome = FileOutcome::Stopped;
    else if (!succeeded || !resultThere)
        result.reason = failureReason(outcome, succeeded, file.source, file.outputPath);
    else
        result = {row, file.source, FileOutcome::Rotated, {}, outcome.upright};
    return result;
}

void RotationRun::record(const FileResult &result, const FilePlan &file, RunWindow &window)
{
    m_results.push_back(result);
    // A row of a file listed before counts once, with that row.
    if (file.sameFileAs < 0) {
        switch (result.outcome) {
        case FileOutcome::Stopped: m_stoppedFile = FileNameOf(result.source); break;
        case FileOutcome::Failed: m_failures.push_back({result.source, result.reason}); break;
        case FileOutcome::Rotated:
            ++m_rotated;
            if (!file.outputName.isEmpty())
                m_renamed.push_back({result.source, file.outputName});
            if (result.upright)
                m_upright.push_back({result.source, *result.upright});
            break;
        case FileOutcome::NotStarted: break;
        }
    }
    window.fileDone(result);
}

void RotationRun::leaveNotStarted(const RunPlan &plan, int row, RunWindow &window)
{
    m_notStarted = int(plan.files.size()) - row;
    for (int i = row; i < int(plan.files.size()); ++i) {
        const FileResult result{i, plan.files[std::size_t(i)].source, FileOutcome::NotStarted, {}};
        m_results.push_back(result);
        window.fileDone(result);
    }
}

void RotationRun::showSummary(RunWindow &window, ErrorTrap &trap) const
{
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

JobOptions RunWindow::jobOptions() const
{
    JobOptions options;
    options.place = saveToChosenFolder()   ? ResultPlace::ChosenFolder
                    : saveBesideOriginal() ? ResultPlace::BesideOriginal
                                           : ResultPlace::Unchosen;
    options.folder = destinationFolder();
    const QString degrees = signedDegrees();
    bool isNumber = false;
    const int value = degrees.toInt(&isNumber);
    if (isNumber) {
        options.degrees = value < 0 ? -value : value;
        if (degrees.startsWith(u'-'))
            options.direction = TurnDirection::Counterclockwise;
    }
    if (uprightChosen())
        options.direction = TurnDirection::Upright;
    return options;
}

std::vector<ListRow> RunWindow::rows() const
{
    std::vector<ListRow> rows;
    const int count = rowCount();
    rows.reserve(std::size_t(std::max(count, 0)));
    for (int row = 1; row <= count; ++row)
        rows.push_back({rowText(row), rowChoice(row)});
    return rows;
}

} // namespace orbivane
