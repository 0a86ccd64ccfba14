/*
 * Restores a listed file through the console tool. CanRestoreOriginal asks the tool with "restore
 * --check"; RestoreOriginal runs "restore" with the file's own folder as the output folder. Both
 * first reject a path the tool cannot take, and both count only the rotated exit status as
 * success.
 */
#include "restoreoriginal.h"

#include "consoletool.h"
#include "process.h"
#include "runreport.h"
#include "toolquery.h"

#include <QDir>

namespace orbivane {

QString ConsoleToolStartScript(const QString &programFolder)
{
    // The platform's own separators: on Windows, cmd.exe runs the script.
    return QDir::toNativeSeparators(programFolder + u'/' + QString::fromUtf16(kToolFolderName)
                                    + u'/' + QString::fromUtf16(kStartScriptName));
}

namespace {

// The file's own folder, whichever separators the path has: an empty -o would be the
// root of the file system.
QString folderOf(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absolutePath());
}

} // namespace

bool CanRestoreOriginal(const QString &programFolder, const QString &path)
{
    // A non-empty problem text means the tool would refuse the path, so the tool is never asked.
    if (!ToolArgumentProblem(path, folderOf(path)).isEmpty())
        return false;
    const ToolAnswer run = askConsoleTool(
        programFolder, {"-f", ProcessStartText(path), "restore", "--check"}, false);
    // A tool that could not be started answers no, like any other exit code.
    return run.started && run.exitCode == exitStatus(ExitCode::rotated);
}

RestoreOutcome RestoreOriginal(const QString &programFolder, const QString &path)
{
    RestoreOutcome outcome;
    const QString folder = folderOf(path);
    outcome.reason = ToolArgumentProblem(path, folder);
    if (!outcome.reason.isEmpty())
        return outcome;
    const ToolAnswer run = askConsoleTool(
        programFolder, {"-f", ProcessStartText(path), "-o", ProcessStartText(folder), "restore"},
        true);
    if (!run.started) {
        outcome.reason = QStringLiteral("the console tool could not be started");
        return outcome;
    }
    // Any other exit code gives a reason: the tool's own one, worded for path, or else the bare
    // code, such as "ended with exit code 3".
    outcome.restored = run.exitCode == exitStatus(ExitCode::rotated);
    if (!outcome.restored)
        outcome.reason =
            run.said.reason.isEmpty()
                ? QStringLiteral("the console tool ended with exit code %1").arg(run.exitCode)
                : ToolReasonText(run.said.reason, path);
    return outcome;
}

} // namespace orbivane
