// The run as a plan: what each listed file will be, worked out from a snapshot of the
// list and the options before the first file is touched. Planning writes nothing (the
// chosen folder's writability is asked with a probe file that is removed at once); it
// reads file identities, so that two paths of one file are seen as one.
#pragma once

#include "joboptions.h"
#include "rowchoice.h"

#include <QString>

#include <vector>

namespace orbivane {

// One row of the list as the run takes it: the source file's full path and the row's
// own choices (none by default).
struct ListRow
{
    QString path;
    RowChoice choice{};

    friend bool operator==(const ListRow &, const ListRow &) = default;
};

// What the run works from, taken when it starts: what the user changes while it runs
// changes nothing of it.
struct RunSnapshot
{
    std::vector<ListRow> rows;
    JobOptions options;
};

// Why a run cannot start at all; each has its one message before any file.
enum class RunRefusal {
    None,
    NoFiles,
    NoFolder,
    UnwritableFolder,
    NoAngle,
};

// One file's part of the run: the console tool's call for it, or why it cannot run.
struct FilePlan
{
    QString source;
    // The result's path; empty when no destination is chosen.
    QString outputPath;
    // What the tool is handed: input, output folder, rule and, for a result saved under
    // another name than its source's, that name.
    QString outputFolder;
    QString rule;
    QString outputName;
    // The result takes the source's place.
    bool inPlace = false;
    // The row lists a file an earlier row lists too (under any path): that row's turn
    // rotates it, this one does nothing.
    int sameFileAs = -1;
    // Why the file cannot be rotated, for the user; empty when it can.
    QString problem;
};

struct RunPlan
{
    RunRefusal refusal = RunRefusal::None;
    std::vector<FilePlan> files; // one per row, in list order; empty when refused
};

// The -r value's angle for rows without an angle of their own: "upright", the signed
// degrees, or empty when no angle is chosen.
QString windowRotation(const JobOptions &options);

RunPlan planRun(const RunSnapshot &snapshot);

} // namespace orbivane
