/*
 * Opens a file as a double click would, by starting a command file's one line or an executable
 * directly through StartProcess, and turns shell result codes from 0 to 32 into numbered errors.
 * ShellOpen settles the show command first, then openFile checks the verb, the name and the
 * folders and returns a shell code before anything is started. Only a call that reaches
 * StartProcess fills the caller's process.
 */
#include "shellopen.h"

#include "commandline.h"
#include "core/apptitle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace orbivane {

namespace {

// Starts what file names and gives the shell's result code.
int openFile(const QString &file, int showCommand, const QString &parameters,
             const QString &defaultDirectory, const QString &verb, const QString &errorOutputFile,
             ChildProcess &process)
{
    // An empty verb counts as "open"; the comparison ignores letter case.
    if (!verb.isEmpty() && verb.compare(QLatin1String("open"), Qt::CaseInsensitive) != 0)
        return ShellCode::NoAssociation;
    if (file.isEmpty())
        return ShellCode::FileNotFound;
    // A default directory that is given must be an existing folder, even when file is absolute.
    if (!defaultDirectory.isEmpty() && !QFileInfo(defaultDirectory).isDir())
        return ShellCode::PathNotFound;

    const QString path = QDir::isRelativePath(file) && !defaultDirectory.isEmpty()
                             ? QDir(defaultDirectory).filePath(file)
                             : file;
    const QFileInfo info(path);
    // Missing target: an existing parent folder means only the file is missing, otherwise the path
    // itself is.
    if (!info.exists()) {
        const QFileInfo folder(info.absolutePath());
        return folder.isDir() ? ShellCode::FileNotFound : ShellCode::PathNotFound;
    }

    ProcessStart start;
    start.workingFolder = defaultDirectory;
    start.hidden = showCommand == ShowCommand::Hide;
    start.errorOutputFile = errorOutputFile;

    if (info.isFile() && info.suffix().compare(QLatin1String("bat"), Qt::CaseInsensitive) == 0) {
        QFile batch(path);
        if (!batch.open(QIODevice::ReadOnly))
            return ShellCode::AccessDenied;
        // The parameters are not used here; only the file's own line supplies the program and its
        // arguments.
        const std::optional<QList<QByteArray>> line = SplitCommandLine(batch.readAll());
        if (!line || line->isEmpty())
            return ShellCode::BadFormat;
        start.program = line->first();
        start.arguments = line->mid(1);
    } else if (info.isFile() && info.isExecutable()) {
        const std::optional<QList<QByteArray>> arguments = SplitCommandLine(parameters.toUtf8());
        if (!arguments)
            return ShellCode::BadFormat;
        // The absolute native path is started, so the started program does not depend on the
        // search path.
        start.program = ProcessStartText(QDir::toNativeSeparators(info.absoluteFilePath()));
        start.arguments = *arguments;
    } else {
        return ShellCode::NoAssociation;
    }

    StartOutcome outcome = StartProcess(start);
    process = std::move(outcome.process);
    return outcome.shellCode;
}

} // namespace

QString ShellErrorSource()
{
    QString name = QString::fromUtf16(kProductTitle);
    // Without an application object the product title names the source; with one, the executable's
    // base name does.
    if (QCoreApplication::instance())
        name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return name + QStringLiteral(".GShell");
}

AppError ShellOpenError(qint32 code)
{
    for (const ShellError &known : kShellErrors) {
        if (known.shellCode == code) {
            // A listed code whose number is kUnlistedShellError is numbered like an unlisted one,
            // for example code 5 giving kShellErrorBase + 1053.
            const qint32 number = known.number == kUnlistedShellError
                                      ? kShellErrorBase + 1048 + code
                                      : known.number;
            return AppError(number, QString::fromUtf16(known.description), ShellErrorSource());
        }
    }
    return AppError(kShellErrorBase + 1048 + code, QString::fromUtf16(kShellErrorOtherText),
                    ShellErrorSource());
}

ShellOpenResult ShellOpen(const QString &file, qint32 showCommand, const QString &parameters,
                          const QString &defaultDirectory, const QString &verb,
                          WindowHandle ownerWindow, const QString &errorOutputFile)
{
    Q_UNUSED(ownerWindow); // no shell dialog is ever shown here
    // The check runs on the whole text, so a folder named "x.exe" also hides the program.
    if (file.toUpper().contains(QLatin1String(".EXE")))
        showCommand = ShowCommand::Hide;

    ShellOpenResult result;
    // This test comes after the ".EXE" rule, so with neither parameters nor a directory even such
    // a file is shown normally.
    if (parameters.isEmpty() && defaultDirectory.isEmpty())
        result.showCommand = ShowCommand::ShowNormal;
    else
        result.showCommand = showCommand;

    result.code = openFile(file, result.showCommand, parameters, defaultDirectory, verb,
                           errorOutputFile, result.process);
    // Only codes from 0 to 32 get an error, the same range that ShellOpenError covers.
    if (result.code >= 0 && result.code <= 32)
        result.error = ShellOpenError(result.code);
    return result;
}

} // namespace orbivane
