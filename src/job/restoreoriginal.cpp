#include "restoreoriginal.h"

#include "consoletool.h"
#include "core/eventpump.h"
#include "process.h"
#include "runreport.h"

#include <QDir>
#include <QTemporaryFile>

namespace orbivane {

namespace {

// How long one pass of waiting for the tool waits before window events run again.
constexpr int kWaitPassMs = 50;

struct ToolRun
{
    bool started = false;
    int exitCode = -1;
    ToolOutcome said; // its reason, when it gave one
};

// Runs the tool with arguments, no shell in between, and its error output caught.
ToolRun runTool(const QString &programFolder, const QList<QByteArray> &arguments, bool pumpEvents)
{
    ToolRun run;
    QTemporaryFile errors;
    if (!errors.open())
        return run;
    errors.close();
    ProcessStart request;
    request.program = ProcessStartText(ConsoleToolStartScript(programFolder));
    request.arguments = arguments;
    request.hidden = true;
    request.errorOutputFile = errors.fileName();
    StartOutcome outcome = StartProcess(request);
    if (outcome.shellCode != ShellCode::Started)
        return run;
    run.started = true;
    while (!outcome.process.waitForEnd(kWaitPassMs)) {
        if (pumpEvents)
            PumpEvents();
    }
    run.exitCode = outcome.process.exitCode();
    ReadToolOutput(errors.fileName(), run.said);
    return run;
}

} // namespace

QString ConsoleToolStartScript(const QString &programFolder)
{
    // The platform's own separators: on Windows, cmd.exe runs the script.
    return QDir::toNativeSeparators(programFolder + u'/' + QString::fromUtf16(kToolFolderName)
                                    + u'/' + QString::fromUtf16(kStartScriptName));
}

bool CanRestoreOriginal(const QString &programFolder, const QString &path)
{
    if (!ToolArgumentProblem(path).isEmpty())
        return false;
    const ToolRun run = runTool(programFolder, {"-f", ProcessStartText(path), "restore", "--check"},
                                false);
    return run.started && run.exitCode == ConsoleToolExit::Rotated;
}

RestoreOutcome RestoreOriginal(const QString &programFolder, const QString &path)
{
    RestoreOutcome outcome;
    outcome.reason = ToolArgumentProblem(path);
    if (!outcome.reason.isEmpty())
        return outcome;
    // The file's own folder, whichever separators the path has: an empty -o would be the
    // root of the file system.
    const QString folder = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
    const ToolRun run = runTool(
        programFolder, {"-f", ProcessStartText(path), "-o", ProcessStartText(folder), "restore"},
        true);
    if (!run.started) {
        outcome.reason = QStringLiteral("the console tool could not be started");
        return outcome;
    }
    outcome.restored = run.exitCode == ConsoleToolExit::Rotated;
    if (!outcome.restored)
        outcome.reason =
            run.said.reason.isEmpty()
                ? QStringLiteral("the console tool ended with exit code %1").arg(run.exitCode)
                : ToolReasonText(run.said.reason, path);
    return outcome;
}

} // namespace orbivane
