// What the user is told about a run's files: the reason one file failed, from the
// console tool's answer. (The final messages, RunSummaryText and
// StoppedRunSummaryText, are declared with the run in rotationrun.h.)
#pragma once

#include "rotationrun.h"

#include <QString>

namespace orbivane {

// The reason shown for a file whose rotation failed: the tool's own line without what
// the summary says anyway, else what the exit code tells.
QString failureReason(const ToolOutcome &outcome, bool toolSucceeded, const QString &toolInput,
                      const QString &outputPath);

} // namespace orbivane
