// The console tool's result line: one line of JSON that says what a rotation did (or,
// for a dry run, would do), for programs that start the tool:
//     {"dryRun":false,"output":"<result path>","unchanged":false,"turned":3,
//      "unjudged":[5,6],"uprightTurned":2}
// A dry run adds every page with the clockwise turn it would get (0, 90, 180 or 270)
// and whether an upright rule could judge it:
//     {"dryRun":true,"pages":[{"page":1,"turn":90,"judged":true},...],"output":...}
// "turned" counts the pages whose rotation changes; "unjudged" lists the pages an
// upright rule could not judge, left as they are; "uprightTurned", only present when
// a rule is upright, counts the pages an upright rule turned.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace orbivane {

// The keys of the line, for its readers.
namespace resultKey {
inline constexpr char dryRun[] = "dryRun";
inline constexpr char pages[] = "pages";
inline constexpr char page[] = "page";
inline constexpr char turn[] = "turn";
inline constexpr char judged[] = "judged";
inline constexpr char output[] = "output";
inline constexpr char unchanged[] = "unchanged";
inline constexpr char turned[] = "turned";
inline constexpr char unjudged[] = "unjudged";
inline constexpr char uprightTurned[] = "uprightTurned";
} // namespace resultKey

// Set to resultLineOnStderr in the tool's environment, the result line of a rotation
// ends its error output, where a caller that reads only that stream finds it.
inline constexpr char resultLineVariable[] = "ORBIVANE_RESULT_LINE";
inline constexpr char resultLineOnStderr[] = "stderr";

struct PageTurn
{
    std::size_t page = 0; // from 1
    int turn = 0; // clockwise degrees added: 0, 90, 180 or 270
    bool judged = true; // false for an upright page that could not be judged
};

struct ToolResult
{
    bool dryRun = false;
    std::vector<PageTurn> pages{}; // dry runs only
    std::string output{}; // the result's path
    bool unchanged = false; // no page's rotation changes: the file stays as it is
    std::size_t turned = 0;
    std::vector<std::size_t> unjudged{}; // page numbers, ascending
    bool upright = false; // an upright rule was given
    std::size_t uprightTurned = 0;
};

// A JSON string: quotes, backslashes and control characters escaped; bytes of a name
// that is not UTF-8 pass unchanged, as the file system holds them.
std::string jsonString(const std::string &text);

// The line, without its line break.
std::string toolResultLine(const ToolResult &result);

} // namespace orbivane
