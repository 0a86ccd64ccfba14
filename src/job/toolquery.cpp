/*
 * Runs the console tool's start script hidden, sends its error output to a temporary file, waits
 * for it in short passes and hands back its exit code and what it wrote.
 */
#include "toolquery.h"

#include "core/eventpump.h"
#include "process.h"
#include "restoreoriginal.h"
#include "runreport.h"

#include <QTemporaryFile>

namespace orbivane {

namespace {
// How long one pass of waiting for the tool waits before window events run again.
constexpr int kWaitPassMs = 50;
} // namespace

ToolAnswer askConsoleTool(const QString &programFolder, const QList<QByteArray> &arguments,
                          bool pumpEvents)
{
    ToolAnswer answer;
    QTemporaryFile errors;
    if (!errors.open())
        return answer;
    // Closed so the tool can write to the file by its name; the file is still removed when errors
    // goes out of scope.
    errors.close();
    ProcessStart request;
    request.program = ProcessStartText(ConsoleToolStartScript(programFolder));
    request.arguments = arguments;
    request.hidden = true;
    request.errorOutputFile = errors.fileName();
    StartOutcome outcome = StartProcess(request);
    // A start that fails leaves started false and exitCode at -1.
    if (outcome.shellCode != ShellCode::Started)
        return answer;
    answer.started = true;
    // There is no overall time limit: the loop ends only when the tool ends.
    while (!outcome.process.waitForEnd(kWaitPassMs)) {
        if (pumpEvents)
            PumpEvents();
    }
    answer.exitCode = outcome.process.exitCode();
    ReadToolOutput(errors.fileName(), answer.said);
    return answer;
}

} // namespace orbivane
