/*
 * Builds the console tool's one-line batch command, rejects names that cmd.exe could change, and
 * runs the tool through that batch file. InvokeConsoleTool composes the line, deletes executor.bat
 * and writes it again in the tool's work copy, then starts it and waits; each of these steps runs
 * under the ErrorTrap with its own step number. ToolArgumentProblem lets callers reject a path
 * before it is handed over, and ConsoleToolCommandLine is the text-only part.
 */
#include "consoletool.h"

#include "argumentquoting.h"
#include "commandline.h"
#include "core/apperror.h"
#include "core/pathfiles.h"
#include "core/places.h"
#include "process.h"
#include "rowchoice.h"
#include "runandwait.h"
#include "shellopen.h"

#include <QDir>

namespace orbivane {

namespace {

QString toolFolder()
{
    return workFolder() + kPathSeparator + QString::fromUtf16(kToolFolderName);
}

QString batchFilePath()
{
    return toolFolder() + kPathSeparator + QString::fromUtf16(kBatchFileName);
}

// Quoted by the batch-line rule, so a work folder holding blanks stays one argument.
QString startScriptPiece(const QString &workFolder)
{
    return QuotedArgument(workFolder + kPathSeparator + QString::fromUtf16(kToolFolderName)
                          + kPathSeparator + QString::fromUtf16(kStartScriptName));
}

} // namespace

QString ToolArgumentProblem(const QString &path, const QString &outputFolder,
                            const QString &outputName)
{
#ifdef Q_OS_WIN
    // Only on Windows does cmd.exe stand between the batch line and the tool; the expansion mode
    // decides whether a lone "%" already counts.
    const ScriptExpansion expansion = commandScriptExpansion();
    // The pieces stand apart in the line as they will in the tool's arguments.
    const auto expands = [expansion](const QStringList &pieces) {
        // Pieces are joined by closing quote, blank, opening quote, as they sit in the line: under
        // Once, "a%b" and "c%d" each pass alone, but joined the two "%" enclose text.
        return cmdMayExpand(pieces.join(QStringLiteral("\" \"")), expansion);
    };
    const QString problem = QStringLiteral(
        "%1 holds a \"%\", which Windows cannot hand to the console tool: rename %2 to rotate it");
    // The checks go from the narrowest piece outward, so the path check blames the folder only
    // after the name alone has passed.
    if (expands({FileNameOf(path)}))
        return problem.arg(QStringLiteral("its name"), QStringLiteral("the file"));
    if (expands({path}))
        return problem.arg(QStringLiteral("its folder's name"), QStringLiteral("the folder"));
    if (expands({outputFolder}))
        return problem.arg(QStringLiteral("the output folder's name"),
                           QStringLiteral("that folder"));
    // All three together catch two "%" that come from different pieces and enclose text across the
    // quotes.
    if (expands({path, outputFolder, outputName}))
        return QStringLiteral("its path and the output folder's name each hold a \"%\", which "
                              "Windows cannot hand to the console tool together: rename the "
                              "file or that folder to rotate it");
#else
    // On POSIX no "%" is expanded, so the parameters go unused and the answer is always empty.
    Q_UNUSED(path);
    Q_UNUSED(outputFolder);
    Q_UNUSED(outputName);
#endif
    return {};
}

QString ConsoleToolCommandLine(const QString &workFolder, const QString &inputPath,
                               const QString &outputFolder, const QString &rule,
                               const QString &outputName)
{
    // An empty outputName leaves out the whole -n piece instead of passing an empty argument.
    const QString named = outputName.isEmpty()
                              ? QString()
                              : QStringLiteral(" -n ") + QuotedArgument(outputName);
    // fromNativeSeparators is the "\" -> "/" of a Windows path, and nothing on POSIX.
    return startScriptPiece(workFolder) + QStringLiteral(" -f ")
           + QuotedArgument(QDir::fromNativeSeparators(inputPath)) + QStringLiteral(" -r ")
           + QuotedArgument(rule) + QStringLiteral(" -o ")
           + QuotedArgument(QDir::fromNativeSeparators(outputFolder)) + named
           + QStringLiteral(" rotate");
}

std::optional<qint32> InvokeConsoleTool(const QString &inputPath, const QString &outputFolder,
                                        const QString &rule, ErrorTrap &trap,
                                        const QString &errorOutputFile,
                                        const std::function<bool()> &stopRequested,
                                        const QString &outputName)
{
    // Checked before any step runs, so a rule with foreign characters is never written to disk and
    // no step is reported.
    if (!IsPlainRuleText(rule))
        return std::nullopt;
    QString commandLine;
    trap.run(StartRotatingStep::ToolStartScript,
             [&] { commandLine = startScriptPiece(workFolder()); });
    // If this step fails, commandLine keeps the text the start-script step left in it.
    trap.run(StartRotatingStep::ToolCommandLine, [&] {
        commandLine = ConsoleToolCommandLine(workFolder(), inputPath, outputFolder, rule,
                                             outputName);
    });
    trap.run(StartRotatingStep::DeleteBatchFile, [&] { DeleteFileQuietly(batchFilePath()); });
    // The batch line only matters until the tool has started: it is never flushed to disk.
    const bool written = trap.run(StartRotatingStep::WriteBatchFile, [&] {
        WriteTextFile(commandLine, batchFilePath(), Durability::Scratch);
    });
    if (!written) {
        // The batch file may still hold an earlier file's line; running it would rotate
        // that file again. The launch step goes on as a launch of a missing batch file.
        return trap.value(StartRotatingStep::RunTool,
                          [] { return LaunchFailureResult(ErrorNumber::FileNotFound); });
    }
    return trap.value(StartRotatingStep::RunTool, [&] {
        qint32 showCommand = ShowCommand::Hide;
        return RunAndWait(batchFilePath(), showCommand, toolFolder(), errorOutputFile,
                          stopRequested);
    });
}

} // namespace orbivane
