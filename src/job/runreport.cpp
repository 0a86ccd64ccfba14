#include "runreport.h"

#include "consoletool.h"
#include "core/pathfiles.h"
#include "core/places.h"
#include "rules/toolresult.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <optional>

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

// The tool's result line (rules/toolresult.h) into outcome; false for any other line.
bool readResultLine(const QByteArray &line, ToolOutcome &outcome)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject result = document.object();
    const QJsonValue unchanged = result.value(QLatin1StringView(resultKey::unchanged));
    if (!result.value(QLatin1StringView(resultKey::dryRun)).isBool() || !unchanged.isBool())
        return false;
    outcome.unchanged = unchanged.toBool();
    const QJsonValue uprightTurned = result.value(QLatin1StringView(resultKey::uprightTurned));
    if (uprightTurned.isDouble()) {
        const QJsonArray unjudged = result.value(QLatin1StringView(resultKey::unjudged)).toArray();
        outcome.upright = ToolOutcome::UprightCount{uprightTurned.toInt(), int(unjudged.size())};
    }
    return true;
}

QString filesCount(int count)
{
    return count == 1 ? QStringLiteral("1 file") : QStringLiteral("%1 files").arg(count);
}

} // namespace

QString ToolReasonText(QString line, const QString &toolInput)
{
    if (line.startsWith(QLatin1String("error: ")))
        line.remove(0, 7);
    // The tool names its input as the command line gave it: with "/" from a run (on
    // Windows too), as the list shows it from a restore. The caller shows the path.
    for (const QString &path : {QDir::fromNativeSeparators(toolInput), toolInput}) {
        const QString named = path + QStringLiteral(": ");
        if (line.startsWith(named) && line.size() > named.size())
            return line.remove(0, named.size());
    }
    return line;
}

void ReadToolOutput(const QString &path, ToolOutcome &outcome)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Enough for the tool's lines even with a long file name; the rest is not read.
    constexpr qint64 kReadLimit = qint64(64) * 1024;
    const QByteArray head = file.read(kReadLimit);
    QString firstLine;
    bool resultRead = false;
    for (const QByteArray &raw : head.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('{') && readResultLine(line, outcome)) {
            resultRead = true;
            continue;
        }
        if (firstLine.isEmpty())
            firstLine = QString::fromUtf8(line).left(kReasonLimit);
    }
    // The result line comes only with a result; without one, the first line says why.
    if (!resultRead)
        outcome.reason = firstLine;
}

QString failureReason(const ToolOutcome &outcome, bool toolSucceeded, const QString &toolInput,
                      const QString &outputPath)
{
    if (toolSucceeded)
        return QStringLiteral("the console tool left no result at %1").arg(outputPath);
    if (!outcome.reason.isEmpty())
        return ToolReasonText(outcome.reason, toolInput);
    if (!outcome.exitCode)
        return QStringLiteral("the console tool could not be run");
    if (*outcome.exitCode < 0)
        return QStringLiteral("the console tool could not be started");
    return QStringLiteral("the console tool ended with exit code %1").arg(*outcome.exitCode);
}

ToolOutcome CallConsoleTool(const ToolRequest &request, ErrorTrap &trap,
                            const StopQuery &stopRequested)
{
    const QString errorFile = inFolder(inFolder(workFolder(), text(kToolFolderName)),
                                       text(kToolErrorFileName));
    // An earlier file's reason must never be read as this one's.
    QFile::remove(errorFile);
    // The tool ends its error output with its result line, read below.
    qputenv(resultLineVariable, resultLineOnStderr);
    ToolOutcome outcome;
    outcome.exitCode = InvokeConsoleTool(request.input, request.outputFolder, request.rule, trap,
                                         errorFile, stopRequested, request.outputName);
    ReadToolOutput(errorFile, outcome);
    QFile::remove(errorFile);
    return outcome;
}

namespace {

QString pagesCount(int count)
{
    return count == 1 ? QStringLiteral("1 page") : QStringLiteral("%1 pages").arg(count);
}

// After an upright run: the pages turned in all, then each file with pages that could
// not be judged; empty for any other run.
QString uprightReport(const std::vector<UprightFile> &upright)
{
    if (upright.empty())
        return {};
    int turned = 0;
    std::vector<const UprightFile *> unjudged;
    for (const UprightFile &file : upright) {
        turned += file.count.turned;
        if (file.count.unjudged > 0)
            unjudged.push_back(&file);
    }
    QString report = QStringLiteral("\r\n\r\nUpright: %1 turned in %2.")
                         .arg(pagesCount(turned), filesCount(int(upright.size())));
    if (unjudged.empty())
        return report;
    report += QStringLiteral("\r\nPages that could not be judged were left as they were:");
    const qsizetype count = qsizetype(unjudged.size());
    for (qsizetype i = 0; i < count && i < kListedFailures; ++i)
        report += QStringLiteral("\r\n%1: %2 turned, %3 could not be judged")
                      .arg(unjudged[i]->path, pagesCount(unjudged[i]->count.turned),
                           pagesCount(unjudged[i]->count.unjudged));
    if (count > kListedFailures)
        report += QStringLiteral("\r\n... and %1 more.").arg(count - kListedFailures);
    return report;
}

// The results saved under another name, each with the name it got.
QString renamedReport(const std::vector<RenamedResult> &renamed)
{
    if (renamed.empty())
        return {};
    const qsizetype count = qsizetype(renamed.size());
    QString report =
        count == 1 ? QStringLiteral("\r\n\r\n1 result was saved under another name, because files "
                                    "of the same name came from different folders:")
                   : QStringLiteral("\r\n\r\n%1 results were saved under another name, because "
                                    "files of the same name came from different folders:")
                         .arg(count);
    for (qsizetype i = 0; i < count && i < kListedFailures; ++i)
        report += QStringLiteral("\r\n%1: saved as %2").arg(renamed[i].source, renamed[i].name);
    if (count > kListedFailures)
        report += QStringLiteral("\r\n... and %1 more.").arg(count - kListedFailures);
    return report;
}

} // namespace

QString RunSummaryText(const std::vector<FailedFile> &failures,
                       const std::vector<UprightFile> &upright,
                       const std::vector<RenamedResult> &renamed)
{
    QString summary = text(kDoneText) + uprightReport(upright) + renamedReport(renamed);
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

QString StoppedRunSummaryText(int rotated, int notStarted, const std::vector<FailedFile> &failures,
                              const std::vector<UprightFile> &upright,
                              const std::vector<RenamedResult> &renamed, const QString &stoppedFile)
{
    QString summary = QStringLiteral("Stopped. %1 %2 rotated")
                          .arg(filesCount(rotated), rotated == 1 ? u"was" : u"were");
    if (!stoppedFile.isEmpty())
        summary += QStringLiteral("; \"%1\" was stopped and left as it was;").arg(stoppedFile);
    else
        summary += u',';
    summary += QStringLiteral(" %1 %2 not started.")
                   .arg(notStarted)
                   .arg(notStarted == 1 ? u"was" : u"were");
    // The rest reads as it does after a whole run, without its "Done.".
    return summary
           + RunSummaryText(failures, upright, renamed)
                 .mid(qsizetype(std::char_traits<char16_t>::length(kDoneText)));
}

} // namespace orbivane
