#include "shellopen.h"

#include "commandline.h"
#include "core/apptitle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace orbivane {

namespace {

constexpr qint32 kErrorBase = -2147221504; // the base of the shell's own error numbers

// Starts what file names and gives the shell's result code.
int openFile(const QString &file, int showCommand, const QString &parameters,
             const QString &defaultDirectory, const QString &verb,
             const QString &errorOutputFile, ChildProcess &process)
{
    if (!verb.isEmpty() && verb.compare(QLatin1String("open"), Qt::CaseInsensitive) != 0)
        return ShellCode::NoAssociation;
    if (file.isEmpty())
        return ShellCode::FileNotFound;
    if (!defaultDirectory.isEmpty() && !QFileInfo(defaultDirectory).isDir())
        return ShellCode::PathNotFound;

    const QString path = QDir::isRelativePath(file) && !defaultDirectory.isEmpty()
                             ? QDir(defaultDirectory).filePath(file)
                             : file;
    const QFileInfo info(path);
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
        const std::optional<QList<QByteArray>> line = SplitCommandLine(batch.readAll());
        if (!line || line->isEmpty())
            return ShellCode::BadFormat;
        start.program = line->first();
        start.arguments = line->mid(1);
    } else if (info.isFile() && info.isExecutable()) {
        const std::optional<QList<QByteArray>> arguments = SplitCommandLine(parameters.toUtf8());
        if (!arguments)
            return ShellCode::BadFormat;
        start.program = QFile::encodeName(info.absoluteFilePath());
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
    if (QCoreApplication::instance())
        name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return name + QStringLiteral(".GShell");
}

AppError ShellOpenError(qint32 code)
{
    const auto error = [](qint32 number, const char *text) {
        return AppError(number, QString::fromUtf8(text), ShellErrorSource());
    };
    const qint32 unlisted = kErrorBase + 1048 + code;
    switch (code) {
    case 0: return error(7, "Out of memory");
    case 2: return error(53, "File not found");
    case 3: return error(76, "Path not found");
    case 5: return error(75, "Path/file access error");
    case 8: return error(7, "Out of memory");
    case 11: return error(unlisted, "The executable file is invalid or corrupt");
    case 26: return error(75, "A sharing violation occurred.");
    case 27: return error(unlisted, "This file type does not have a valid file association.");
    case 28:
        return error(286, "The file could not be opened due to time out. Please try again in a "
                          "moment.");
    case 29:
        return error(285, "The file could not be opened because the DDE transaction failed. "
                          "Please try again in a moment.");
    case 30:
        return error(285, "The file could not be opened because the target application is busy. "
                          "Please try again in a moment.");
    case 31: return error(unlisted, "No application is associated with this file type.");
    case 32: return error(48, "The specified dynamic-link library was not found.");
    default:
        return error(unlisted,
                     "An error occurred occurred whilst trying to open or print the selected file.");
    }
}

ShellOpenResult ShellOpen(const QString &file, qint32 showCommand, const QString &parameters,
                          const QString &defaultDirectory, const QString &verb,
                          WindowHandle ownerWindow, const QString &errorOutputFile)
{
    Q_UNUSED(ownerWindow); // no shell dialog is ever shown here
    if (file.toUpper().contains(QLatin1String(".EXE")))
        showCommand = ShowCommand::Hide;

    ShellOpenResult result;
    if (parameters.isEmpty() && defaultDirectory.isEmpty())
        result.showCommand = ShowCommand::ShowNormal;
    else
        result.showCommand = showCommand;

    result.code = openFile(file, result.showCommand, parameters, defaultDirectory, verb,
                           errorOutputFile, result.process);
    if (result.code >= 0 && result.code <= 32)
        result.error = ShellOpenError(result.code);
    return result;
}

} // namespace orbivane
