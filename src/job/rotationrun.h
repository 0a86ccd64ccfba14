// The rotation run behind "Start Rotating": plans the run from a snapshot of the list and
// the options (runplan.h), which also checks that it can start, makes sure the work
// folder holds a usable copy of the console tool's folder, then carries out the plan,
// handing every listed file to the console tool one after the other, showing progress
// and each file's outcome, and ends with "Done.".
//
// The operations that can fail run as numbered steps (StartRotatingStep) under the
// error report of Procedure::StartRotating: a step that fails is reported with its
// number and the run goes on with the next one.
//
// What the run guarantees beyond the bare steps:
//  - A source file is never lost or changed unless the tool replaced it with its
//    complete result. When the result is to take the source's place, the tool reads the
//    source and renames its result over it only while it is still the file it read, so
//    another program's save made meanwhile is never replaced; no copy of the source is
//    made anywhere. Two paths that lead to the same file (".", "..", doubled separators,
//    links) are treated as the same file.
//  - Files of the same name from several folders into one folder each get a result
//    of their own (resultnames.h); the names are worked out before the first file.
//  - A failure is not reported as success: a file counts as rotated only when the tool
//    ended with success and its result is there. "Done." alone means every file was
//    rotated; otherwise the final message says which files were not, and why.
//  - The run works from a snapshot taken when it starts: rows, destination, folder and
//    angle. What the user does while it runs cannot change which files it processes or
//    where it writes, and a second start while it runs does nothing.
//  - The work folder is the user's own and private (workFolder, makePrivateFolder); runs
//    of several copies of the program by one user take turns (a lock in it), so they
//    never mix their batch files.
//  - A run can be stopped: the tool working on a file is ended at once, which leaves
//    that file as it was, and the final message says how many files were rotated,
//    which one was stopped and how many were not started, besides the failures.
#pragma once

#include "joboptions.h"
#include "rowchoice.h"
#include "runplan.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace orbivane {

class Dialogs;
class ErrorTrap;

struct FileResult;

// The window as the run sees it; Form1 implements it, tests fake it.
class RunWindow
{
public:
    virtual ~RunWindow() = default;

    virtual int rowCount() const = 0;
    // The text of row index, 1-based: the full path of one source file.
    virtual QString rowText(int index) const = 0;
    // The row's own choices of pages and angle (rowchoice.h); none by default.
    virtual RowChoice rowChoice(int index) const
    {
        (void)index;
        return {};
    }
    // "Save results to this folder:" and "Save results in folder of original file".
    virtual bool saveToChosenFolder() const = 0;
    virtual bool saveBesideOriginal() const = 0;
    // The destination folder as typed in the folder box.
    virtual QString destinationFolder() const = 0;
    // The signed angle ("90" ... "-270"); empty when no angle is chosen.
    virtual QString signedDegrees() const = 0;
    // "Upright (automatic)": the tool turns each page the way its content reads, and
    // the angle does not apply.
    virtual bool uprightChosen() const { return false; }
    // The program's own folder, which holds the shipped java folder.
    virtual QString programFolder() const = 0;
    // The options as one value and the rows as the run takes them; by default made of
    // the virtuals above.
    virtual JobOptions jobOptions() const;
    virtual std::vector<ListRow> rows() const;

    // The progress bar: the exact percentage and the text shown on it.
    virtual void setProgressValue(double percent) = 0;
    virtual void setProgressText(const QString &text) = 0;
    // The hourglass (true) or the default pointer (false).
    virtual void setBusyPointer(bool busy) = 0;
    // True once the run has passed its checks and goes, false when its files are done
    // (before its final message): meanwhile the window offers to stop it.
    virtual void showRunning(bool running) { (void)running; }
    // True when the window is to close once the run has ended: no final message then.
    virtual bool closing() const { return false; }
    // Each row's outcome, as its file is done (or, for the rows after a stop, as the run
    // ends): every row gets exactly one.
    virtual void fileDone(const FileResult &result) { (void)result; }
    // The run has come to file index (1-based) of count, the source path.
    virtual void fileStarted(int index, int count, const QString &path)
    {
        (void)index, (void)count, (void)path;
    }

    virtual Dialogs &dialogs() = 0;
};

inline constexpr char16_t kDoneText[] = u"Done.";
inline constexpr char16_t kNoFilesText[] = u"No files added.";
inline constexpr char16_t kNoFolderText[] = u"Folder does not exist. Please select another folder.";
inline constexpr char16_t kUnwritableFolderText[] =
    u"Files cannot be saved in this folder. Please select another folder.";
inline constexpr char16_t kNoDegreeText[] = u"You must select degree first";
inline constexpr char16_t kProcessingText[] = u"Processing: ";
inline constexpr char16_t kProgressBarText[] = u"Progress Bar";
inline constexpr char16_t kWaitingText[] = u"Waiting for another rotation run to finish...";
// Where the tool's error output goes, beside executor.bat in the tool folder copy.
inline constexpr char16_t kToolErrorFileName[] = u"executor.err";

// What one call of the console tool gave.
struct ToolOutcome
{
    // The tool's exit code (or a negative launch-failure result); nothing when the
    // launch step itself failed, which has been reported.
    std::optional<qint32> exitCode;
    // The tool's one-line reason, when it wrote one.
    QString reason;
    // What an upright rotation did, as the tool reported it: pages turned and pages
    // left as they were because they could not be judged.
    struct UprightCount
    {
        int turned = 0;
        int unjudged = 0;
    };
    std::optional<UprightCount> upright;
    // The tool found nothing to turn: in place it left the file as it was.
    bool unchanged = false;
};

// Asked while the tool runs: true once the user stopped the run, which ends the tool.
using StopQuery = std::function<bool()>;

// One file for the console tool: input rotated by rule (the tool's -r value, "all:90"
// and the like) into outputFolder, under outputName there (empty: the input's name).
struct ToolRequest
{
    QString input;
    QString outputFolder;
    QString rule;
    QString outputName;
};

// Carries out request through the console tool (the steps from ToolStartScript to
// RunTool, under trap) and waits until the tool has ended, or ends it once
// stopRequested answers true.
using ConsoleToolCall = std::function<ToolOutcome(const ToolRequest &request, ErrorTrap &trap,
                                                  const StopQuery &stopRequested)>;

// The real call: InvokeConsoleTool, with the tool's error output caught in
// kToolErrorFileName and read back as the reason.
ToolOutcome CallConsoleTool(const ToolRequest &request, ErrorTrap &trap,
                            const StopQuery &stopRequested = {});

// What became of one row's file in a run.
enum class FileOutcome {
    Rotated, // its result is in place (or nothing needed turning)
    Failed, // not rotated; the reason says why
    Stopped, // ended by a stop in the middle and left as it was
    NotStarted, // the run was stopped before its turn
};

struct FileResult
{
    int row = 0; // 0-based, in list order
    QString source;
    FileOutcome outcome = FileOutcome::NotStarted;
    QString reason; // for Failed
    std::optional<ToolOutcome::UprightCount> upright{}; // for Rotated by an upright rule
    // The row lists a file an earlier row already lists, and shares that row's outcome:
    // counted once, with the earlier row.
    bool repeatsEarlierRow = false;
};

// A file the last run could not rotate, with the reason the user is shown.
struct FailedFile
{
    QString path;
    QString reason;
};

// What an upright rotation did to one file.
struct UprightFile
{
    QString path;
    ToolOutcome::UprightCount count;
};

// A result saved under another name than its source's, since a file of the same name
// from another folder came first.
struct RenamedResult
{
    QString source;
    QString name;
};

// The final message: "Done." when nothing failed; otherwise "Done." followed by how
// many files could not be rotated and which (the first few, when there are many).
// After an upright run, how many pages were turned comes first, then the files with
// pages that could not be judged (files judged throughout need no line); then the
// results saved under another name.
QString RunSummaryText(const std::vector<FailedFile> &failures,
                       const std::vector<UprightFile> &upright = {},
                       const std::vector<RenamedResult> &renamed = {});

// The final message of a stopped run: how many files were rotated, the file that was
// stopped in the middle and left as it was (when one was), how many were not started,
// then what RunSummaryText lists after "Done.".
QString StoppedRunSummaryText(int rotated, int notStarted, const std::vector<FailedFile> &failures,
                              const std::vector<UprightFile> &upright = {},
                              const std::vector<RenamedResult> &renamed = {},
                              const QString &stoppedFile = {});

class RotationRun
{
public:
    explicit RotationRun(ConsoleToolCall tool = CallConsoleTool);

    RotationRun(const RotationRun &) = delete;
    RotationRun &operator=(const RotationRun &) = delete;

    // The click of "Start Rotating". Returns when the run is over; does nothing when a
    // run of this object is already in progress (a second click while it waits).
    void Start(RunWindow &window);

    bool InProgress() const { return m_inProgress; }
    // Asks the run in progress to end: the file that is being rotated is ended at once
    // and left as it was, and no file after it is started. Nothing happens when no run
    // is in progress.
    void RequestStop();
    bool StopRequested() const { return m_stopRequested; }
    // The files the last completed run could not rotate.
    const std::vector<FailedFile> &LastFailures() const { return m_failures; }
    // What an upright run did to each file it rotated.
    const std::vector<UprightFile> &LastUprightFiles() const { return m_upright; }
    // The results the last run saved under another name.
    const std::vector<RenamedResult> &LastRenamedResults() const { return m_renamed; }
    // How many files the last run rotated, and how many it did not start because it
    // was stopped.
    int LastRotatedCount() const { return m_rotated; }
    int LastNotStartedCount() const { return m_notStarted; }
    // Every row's outcome in the last run, in list order (empty after a refused start).
    const std::vector<FileResult> &LastFileResults() const { return m_results; }

private:
    struct ToolPlace;

    void Run(RunWindow &window);
    // Carries out the plan's files one at a time, until they are done or a stop.
    void executeFiles(const RunPlan &plan, const ToolPlace &tools, RunWindow &window,
                      ErrorTrap &trap);
    FileResult executeFile(const FilePlan &file, int row, const ToolPlace &tools, ErrorTrap &trap);
    void record(const FileResult &result, const FilePlan &file, RunWindow &window);
    // The rows from `row` on are not started.
    void leaveNotStarted(const RunPlan &plan, int row, RunWindow &window);
    void showSummary(RunWindow &window, ErrorTrap &trap) const;

    ConsoleToolCall m_tool;
    bool m_inProgress = false;
    bool m_stopRequested = false;
    std::vector<FailedFile> m_failures;
    std::vector<UprightFile> m_upright;
    std::vector<RenamedResult> m_renamed;
    std::vector<FileResult> m_results;
    QString m_stoppedFile;
    int m_rotated = 0;
    int m_notStarted = 0;
};

} // namespace orbivane
