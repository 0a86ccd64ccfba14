#include "runreport.h"

#include "consoletool.h"
#include "core/pathfiles.h"
#include "core/places.h"

#include <QFile>

namespace orbivane {

namespace {

// The final message names at most this many files; a long list would not fit a screen.
constexpr int kListedFailures = 15;
// The tool says what went wrong in one line; more than this is not a reason any more.
constexpr qsizetype kReasonLimit = 300;

QString text(const char16_t *literal)
{
    return QString::fromUtf16(literal);
}

QString inFolder(const QString &folder, const QString &name)
{
    return folder + kPathSeparator + name;
}

QString firstLineOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(4096);
    for (const QByteArray &line : head.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            return QString::fromUtf8(trimmed).left(kReasonLimit);
    }
    return {};
}

// The tool's line without what the summary says anyway: its "error: " label and the
// path it was given, which in place is the work copy the user never chose.
QString bareReason(QString line, const QString &toolInput)
{
    if (line.startsWith(QLatin1String("error: ")))
        line.remove(0, 7);
    const QString named = toolInput + QStringLiteral(": ");
    if (line.startsWith(named) && line.size() > named.size())
        line.remove(0, named.size());
    return line;
}

// Waits, letting window events run, while a run of another copy of the program holds
// the work folder; a stop ends the wait (false: the turn was not taken). Without a
// lock file (no folder, or one nobody can write) there is nothing to share, and the

QString filesCount(int count)
{
    return count == 1 ? QStringLiteral("1 file") : QStringLiteral("%1 files").arg(count);
}

} // namespace

QString failureReason(const ToolOutcome &outcome, bool toolSucceeded, const QString &toolInput,
                      const QString &outputPath)
{
    if (toolSucceeded)
        return QStringLiteral("the console tool left no result at %1").arg(outputPath);
    if (!outcome.reason.isEmpty())
        return bareReason(outcome.reason, toolInput);
    if (!outcome.exitCode)
        return QStringLiteral("the console tool could not be run");
    if (*outcome.exitCode < 0)
        return QStringLiteral("the console tool could not be started");
    return QStringLiteral("the console tool ended with exit code %1").arg(*outcome.exitCode);
}

ToolOutcome CallConsoleTool(const QString &input, const QString &outputFolder,
                            const QString &rotation, ErrorTrap &trap)
{
    const QString errorFile = inFolder(inFolder(workFolder(), text(kToolFolderName)),
                                       text(kToolErrorFileName));
    // An earlier file's reason must never be read as this one's.
    QFile::remove(errorFile);
    ToolOutcome outcome;
    outcome.exitCode = InvokeConsoleTool(input, outputFolder, rotation, trap, errorFile);
    outcome.reason = firstLineOf(errorFile);
    QFile::remove(errorFile);
    return outcome;
}

QString RunSummaryText(const std::vector<FailedFile> &failures)
{
    QString summary = text(kDoneText);
    if (failures.empty())
        return summary;
    const qsizetype count = qsizetype(failures.size());
    summary += count == 1 ? QStringLiteral("\r\n\r\n1 file could not be rotated:")
                          : QStringLiteral("\r\n\r\n%1 files could not be rotated:").arg(count);
    for (qsizetype i = 0; i < count && i < kListedFailures; ++i)
        summary += QStringLiteral("\r\n") + failures[i].path + QStringLiteral(": ")
                   + failures[i].reason;
    if (count > kListedFailures)
        summary += QStringLiteral("\r\n... and %1 more.").arg(count - kListedFailures);
    return summary;
}

QString StoppedRunSummaryText(int rotated, int notStarted, const std::vector<FailedFile> &failures)
{
    QString summary = QStringLiteral("Stopped. %1 %2 rotated, %3 %4 not started.")
                          .arg(filesCount(rotated), rotated == 1 ? u"was" : u"were")
                          .arg(notStarted)
                          .arg(notStarted == 1 ? u"was" : u"were");
    // The failures read as they do after a whole run, without its "Done.".
    if (!failures.empty())
        summary += RunSummaryText(failures).mid(
            qsizetype(std::char_traits<char16_t>::length(kDoneText)));
    return summary;
}

} // namespace orbivane
