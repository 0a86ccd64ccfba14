// What the user is told about a run's files: the reason one file failed, from the
// console tool's answer. (The final messages, RunSummaryText and
// StoppedRunSummaryText, are declared with the run in rotationrun.h.)
#pragma once

#include "rotationrun.h"

#include <QString>

namespace orbivane {

// The tool's one line without what the message around it says anyway: its "error: "
// label and the path it was given, which the message names anyway.
QString ToolReasonText(QString line, const QString &toolInput);

// What the tool wrote on its error output, read from path, into outcome: its result line
// (rules/toolresult.h), which says what an upright rule did and whether the file was
// left as it was; without one, its reason (the first line).
void ReadToolOutput(const QString &path, ToolOutcome &outcome);

// The reason shown for a file whose rotation failed: the tool's own line without what
// the summary says anyway, else what the exit code tells.
QString failureReason(const ToolOutcome &outcome, bool toolSucceeded, const QString &toolInput,
                      const QString &outputPath);

} // namespace orbivane
