/*
 * Reads the text form of rotation rules into PageRule values, writes them back, and expands them
 * into one angle per page. parsePageRules splits the text at commas and hands each piece to
 * parseRule, which splits at the first colon and uses angle and pageNumber for the parts. Every
 * complaint is a RuleError quoting the offending rule. pageRulesText is the inverse through
 * selectionText. anglesPerPage applies the rules in order, so a later rule overwrites an earlier
 * one on the same page.
 */
#include "rules/pagerules.h"

#include <cstddef>

namespace orbivane {
namespace {

// A page number: decimal digits only, from 1, at most a million pages beyond any
// real document, so that no arithmetic on it can overflow.
int pageNumber(const std::string &text, const std::string &rule)
{
    // Seven digits at most keep the value below 10,000,000, so stoi cannot overflow or throw.
    // Signs and blanks fail the digit check, while leading zeros pass: "007" gives 7.
    if (text.empty() || text.size() > 7
        || text.find_first_not_of("0123456789") != std::string::npos)
        throw RuleError(rule, " does not name pages: use all, odd, even, N, N-M or N-");
    const int number = std::stoi(text);
    if (number == 0)
        throw RuleError(rule, ": pages count from 1");
    return number;
}

int angle(const std::string &text, const std::string &rule)
{
    // Only the exact texts are accepted, so "90" and "-90" pass but "+90" and "090" do not. "-0"
    // is accepted and gives 0.
    if (text == uprightWord)
        return uprightAngle;
    for (const int degrees : {0, 90, 180, 270}) {
        if (text == std::to_string(degrees))
            return degrees;
        if (text == "-" + std::to_string(degrees))
            return -degrees;
    }
    throw RuleError(rule,
                    " has no angle of 0, 90, 180 or 270 (optionally preceded by '-') or upright");
}

PageRule parseRule(const std::string &rule)
{
    // The first colon splits the rule, so "1:90:0" hands "90:0" to angle, which rejects it. The
    // emptiness test runs first so that an empty piece gets its own message.
    const auto colon = rule.find(':');
    if (rule.empty())
        throw RuleError("an empty rule (two commas, or a comma at an end)");
    if (colon == std::string::npos)
        throw RuleError(rule, " has no angle: write SELECTION:ANGLE, e.g. odd:90");
    const std::string selection = rule.substr(0, colon);
    PageRule parsed;
    // The angle is read before the selection, so a rule wrong in both reports its angle.
    parsed.degrees = angle(rule.substr(colon + 1), rule);
    if (selection == "all") {
        parsed.pages = PageRule::Pages::all;
    } else if (selection == "odd") {
        parsed.pages = PageRule::Pages::odd;
    } else if (selection == "even") {
        parsed.pages = PageRule::Pages::even;
    } else {
        parsed.pages = PageRule::Pages::range;
        // At the first dash, "-5" leaves an empty start that pageNumber rejects, and "3-" gives
        // last 0, an open range. "5-5" is accepted as first equal to last.
        const auto dash = selection.find('-');
        if (dash == std::string::npos) {
            parsed.first = parsed.last = pageNumber(selection, rule);
        } else {
            parsed.first = pageNumber(selection.substr(0, dash), rule);
            const std::string end = selection.substr(dash + 1);
            parsed.last = end.empty() ? 0 : pageNumber(end, rule);
            if (parsed.last != 0 && parsed.last < parsed.first)
                throw RuleError(rule, " runs backwards");
        }
    }
    return parsed;
}

std::string selectionText(const PageRule &rule)
{
    switch (rule.pages) {
    case PageRule::Pages::all: return "all";
    case PageRule::Pages::odd: return "odd";
    case PageRule::Pages::even: return "even";
    case PageRule::Pages::range: break;
    }
    // A range with first equal to last is written as a single page, so "5-5:90" comes back as
    // "5:90"; an open range is written "3-".
    if (rule.first == rule.last)
        return std::to_string(rule.first);
    return std::to_string(rule.first) + "-"
           + (rule.last == 0 ? std::string() : std::to_string(rule.last));
}

} // namespace

std::vector<PageRule> parsePageRules(const std::string &text)
{
    // An empty piece anywhere, from ",," or a comma at either end, reaches parseRule and throws.
    if (text.empty())
        throw RuleError("no rule given: write SELECTION:ANGLE, e.g. all:90");
    std::vector<PageRule> rules;
    std::size_t start = 0;
    while (true) {
        const auto comma = text.find(',', start);
        rules.push_back(parseRule(
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return rules;
}

std::string pageRulesText(const std::vector<PageRule> &rules)
{
    // Degrees are written signed as stored, so "-90" stays "-90". An empty list gives an empty
    // string, which parsePageRules rejects.
    std::string text;
    for (const auto &rule : rules)
        text += (text.empty() ? "" : ",") + selectionText(rule) + ":"
                + (rule.degrees == uprightAngle ? std::string(uprightWord)
                                                : std::to_string(rule.degrees));
    return text;
}

std::vector<std::optional<int>> anglesPerPage(const std::vector<PageRule> &rules,
                                              std::size_t pageCount)
{
    std::vector<std::optional<int>> angles(pageCount);
    for (const auto &rule : rules) {
        if (rule.pages == PageRule::Pages::range) {
            const auto first = static_cast<std::size_t>(rule.first);
            // An open range runs to pageCount. "12:90" on 10 pages throws "page 12 is beyond the
            // last page, 10", and so does "12-". With pageCount 0, any range throws.
            const auto last = rule.last == 0 ? pageCount : static_cast<std::size_t>(rule.last);
            if (first > pageCount || last > pageCount) {
                const std::size_t beyond = first > pageCount ? first : last;
                throw RuleError("page " + std::to_string(beyond) + " is beyond the last page, "
                                + std::to_string(pageCount));
            }
            // page - 1 is safe because the parser never yields page 0.
            for (std::size_t page = first; page <= last; ++page)
                angles[page - 1] = rule.degrees;
            continue;
        }
        for (std::size_t page = 1; page <= pageCount; ++page) {
            const bool odd = page % 2 == 1;
            // For an even rule, false == odd holds on even pages, so a single test serves odd and
            // even.
            if (rule.pages == PageRule::Pages::all || (rule.pages == PageRule::Pages::odd) == odd)
                angles[page - 1] = rule.degrees;
        }
    }
    return angles;
}

} // namespace orbivane
