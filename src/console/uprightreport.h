// What the tool says after upright rules: one line on stderr for people (and the
// window, which reads its counts),
//     upright: <file>: N pages turned, M pages could not be judged (pages 3-5,9)
// (with a note before the counts where there is one: "<file>: no page needed turning: N
// pages turned, ...")
// and one line of JSON on stdout for programs,
//     {"orbivane":1,"turned":N,"unjudged":"3-5,9","output":"<result path>"}
// The page list is left out of the first line when every page was judged; with a
// reason why pages could not be judged at all, it follows the list after "; ".
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace orbivane::console {

struct UprightOutcome
{
    std::size_t turned = 0;
    std::vector<std::size_t> unjudged; // page numbers, ascending
    std::string unjudgedReason; // "" or why no scan could be read
    std::string note{}; // "" or what the line says before the counts ("no page needed turning")
};

// "3-5,9" for pages 3, 4, 5 and 9 (ascending); "" for none.
std::string pageRanges(const std::vector<std::size_t> &pages);

// The stderr line; `path` is made safe for one line here.
std::string uprightReportLine(const std::string &path, const UprightOutcome &outcome);

// The stdout line of JSON.
std::string uprightResultJson(const std::string &outputPath, const UprightOutcome &outcome);

} // namespace orbivane::console
