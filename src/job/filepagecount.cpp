/*
 * Asks the console tool to count a file's pages and reads the count from its reported line.
 */
#include "filepagecount.h"

#include "consoletool.h"
#include "process.h"
#include "toolquery.h"

namespace orbivane {

std::optional<int> pageCountInToolLine(const QString &line)
{
    static const QLatin1String label("pages: ");
    if (!line.startsWith(label))
        return std::nullopt;
    bool ok = false;
    // "pages: 12" gives 12; zero, a negative number or text after the label counts as no answer.
    const int count = line.mid(label.size()).toInt(&ok);
    return ok && count > 0 ? std::optional<int>(count) : std::nullopt;
}

std::optional<int> pageCountOf(const QString &programFolder, const QString &path)
{
    // A path that cmd.exe may change is never passed to the tool.
    if (!ToolArgumentProblem(path).isEmpty())
        return std::nullopt;
    const ToolAnswer answer = askConsoleTool(programFolder, {"-f", ProcessStartText(path), "pages"},
                                             false);
    if (!answer.started || answer.exitCode != exitStatus(ExitCode::rotated))
        return std::nullopt;
    return pageCountInToolLine(answer.said.reason);
}

} // namespace orbivane
