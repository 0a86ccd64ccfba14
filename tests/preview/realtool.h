// The console tool the tests ask for a dry run: ORBIVANE_DRY_RUN_TOOL, or the build's
// own; nothing when it does not know --dry-run.
#pragma once

#include "preview/dryrunquery.h"

#include <QProcess>
#include <QString>

namespace orbivane::testing {

inline QString realToolWithDryRun()
{
    QString tool = qEnvironmentVariable("ORBIVANE_DRY_RUN_TOOL");
    if (tool.isEmpty())
        tool = consoleToolProgram(QStringLiteral(ORBIVANE_PROGRAM_DIR));
    QProcess help;
    help.start(tool, {QStringLiteral("--help")});
    if (!help.waitForFinished(10000))
        return {};
    return help.readAllStandardOutput().contains("--dry-run") ? tool : QString();
}

} // namespace orbivane::testing
