/*
 * Turns the outcome of an upright run into a one-line human report and a JSON result. Both list
 * the pages that could not be judged as compact ranges built by pageRanges.
 */
#include "console/uprightreport.h"

#include "console/rotatejob.h"
#include "rules/toolresult.h"

namespace orbivane::console {
namespace {

std::string pagesCount(std::size_t count)
{
    return std::to_string(count) + (count == 1 ? " page" : " pages");
}

} // namespace

// Folds runs of consecutive numbers into ranges. For example, {1,2,3,5,7,8} gives "1-3,5,7-8", and
// an empty list gives "". Runs are found only between neighbours, so the list is expected in
// ascending order.
std::string pageRanges(const std::vector<std::size_t> &pages)
{
    std::string text;
    for (std::size_t i = 0; i < pages.size();) {
        std::size_t last = i;
        while (last + 1 < pages.size() && pages[last + 1] == pages[last] + 1)
            ++last;
        if (!text.empty())
            text += ',';
        text += std::to_string(pages[i]);
        if (last > i)
            text += '-' + std::to_string(pages[last]);
        i = last + 1;
    }
    return text;
}

std::string uprightReportLine(const std::string &path, const UprightOutcome &outcome)
{
    // For example: "upright: a.pdf: 3 pages turned, 1 page could not be judged (page 4; reason)".
    std::string line = "upright: " + oneLine(path) + ": "
                       + (outcome.note.empty() ? std::string() : outcome.note + ": ")
                       + pagesCount(outcome.turned) + " turned, "
                       + pagesCount(outcome.unjudged.size()) + " could not be judged";
    if (!outcome.unjudged.empty()) {
        line += std::string(outcome.unjudged.size() == 1 ? " (page " : " (pages ")
                + pageRanges(outcome.unjudged);
        if (!outcome.unjudgedReason.empty())
            line += "; " + outcome.unjudgedReason;
        line += ')';
    }
    return line;
}

std::string uprightResultJson(const std::string &outputPath, const UprightOutcome &outcome)
{
    std::string json = "{\"orbivane\":1,\"turned\":" + std::to_string(outcome.turned)
                       + ",\"unjudged\":" + jsonString(pageRanges(outcome.unjudged));
    // A reason appears only alongside pages it explains; the unjudged key is present even when
    // empty.
    if (!outcome.unjudged.empty() && !outcome.unjudgedReason.empty())
        json += ",\"reason\":" + jsonString(outcome.unjudgedReason);
    return json + ",\"output\":" + jsonString(outputPath) + '}';
}

} // namespace orbivane::console
