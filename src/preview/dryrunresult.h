// What the console tool says a run would do to each page of a file, read from the one
// JSON line it prints for --dry-run:
//     {"dryRun":true,"pages":[{"page":1,"turn":90,"judged":true},...]}
// `turn` is the clockwise quarter turn (0, 90, 180, 270) the run would add to the page;
// `judged` is false for a page that upright could not judge (left as it is).
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace orbivane {

struct PageTurn
{
    int page = 0; // 1-based
    int turn = 0; // clockwise degrees: 0, 90, 180 or 270
    bool judged = true;

    friend bool operator==(const PageTurn &, const PageTurn &) = default;
};

struct DryRunResult
{
    std::vector<PageTurn> pages; // by page number, each page once
};

struct DryRunReading
{
    std::optional<DryRunResult> result;
    QString problem; // why the output could not be read, when it could not
};

// Reads the tool's standard output: the last line that is a JSON object is its answer.
// Anything that does not have exactly the shape above is a problem, never a guess: a
// preview must not show a turn the run would not make.
DryRunReading readDryRunOutput(const QByteArray &standardOutput);

// The turn the result names for page (1-based); nothing for a page it does not name.
std::optional<PageTurn> turnOfPage(const DryRunResult &result, int page);

} // namespace orbivane
