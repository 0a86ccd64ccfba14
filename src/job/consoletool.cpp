#include "consoletool.h"

#include "commandline.h"
#include "core/apperror.h"
#include "core/pathfiles.h"
#include "core/places.h"
#include "runandwait.h"
#include "shellopen.h"

#include <QDir>

namespace orbivane {

namespace {

QString toolFolder()
{
    return workFolder() + u'/' + QString::fromUtf16(kToolFolderName);
}

QString batchFilePath()
{
    return toolFolder() + u'/' + QString::fromUtf16(kBatchFileName);
}

QString startScriptPiece(const QString &workFolder)
{
    return QuotedArgument(workFolder + u'/' + QString::fromUtf16(kToolFolderName) + u'/'
                          + QString::fromUtf16(kStartScriptName));
}

} // namespace

QString ConsoleToolCommandLine(const QString &workFolder, const QString &inputPath,
                               const QString &outputFolder, const QString &rotationValue)
{
    // fromNativeSeparators is the "\" -> "/" of a Windows path, and nothing on POSIX.
    return startScriptPiece(workFolder) + QStringLiteral(" -f ")
           + QuotedArgument(QDir::fromNativeSeparators(inputPath)) + QStringLiteral(" -r ")
           + QuotedArgument(QStringLiteral("all:") + rotationValue) + QStringLiteral(" -o ")
           + QuotedArgument(QDir::fromNativeSeparators(outputFolder)) + QStringLiteral(" rotate");
}

std::optional<qint32> InvokeConsoleTool(const QString &inputPath, const QString &outputFolder,
                                        const QString &rotationValue, ErrorTrap &trap,
                                        const QString &errorOutputFile)
{
    QString commandLine;
    trap.run(156, [&] { commandLine = startScriptPiece(workFolder()); });
    trap.run(158, [&] {
        commandLine = ConsoleToolCommandLine(workFolder(), inputPath, outputFolder, rotationValue);
    });
    trap.run(160, [&] { DeleteFileQuietly(batchFilePath()); });
    // The batch line only matters until the tool has started: it is never flushed to disk.
    const bool written = trap.run(162, [&] {
        WriteTextFile(commandLine, batchFilePath(), Durability::Scratch);
    });
    if (!written) {
        // The batch file may still hold an earlier file's line; running it would rotate
        // that file again. Step 164 goes on as a launch of a missing batch file.
        trap.begin(164);
        return LaunchFailureResult(ErrorNumber::FileNotFound);
    }
    return trap.value(164, [&] {
        qint32 showCommand = ShowCommand::Hide;
        return RunAndWait(batchFilePath(), showCommand, toolFolder(), errorOutputFile);
    });
}

} // namespace orbivane
