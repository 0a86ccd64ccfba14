// Which pages a rotation turns, and by how much: the rule list of the console tool's -r,
// shared by the tool, which carries it out, and the window, which checks a typed rule
// before it writes one into a batch line,
//     SELECTION:ANGLE[,SELECTION:ANGLE...]
// where SELECTION is all, odd, even, a page N, a range N-M or an open range N- (pages
// count from 1), and ANGLE is 0, 90, 180 or 270, optionally preceded by "-", or
// "upright": turned the right way up as its text shows (textdirection.h). A page
// named by several rules takes the angle of the last; a page named by none keeps its
// rotation and is left as it is.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace orbivane {

// The angle of an "upright" rule: no right angle, so never mistaken for one.
inline constexpr int uprightAngle = 1;
// The word a rule writes for that angle, in place of degrees.
inline constexpr char uprightWord[] = "upright";

struct PageRule
{
    enum class Pages { all, odd, even, range };
    Pages pages = Pages::all;
    int first = 1; // range: the first page
    int last = 0; // range: the last page; 0 for "to the end"
    int degrees = 0; // signed, as written, or uprightAngle

    friend bool operator==(const PageRule &, const PageRule &) = default;
};

// A rule list that cannot be read; what() says why, for the user.
class RuleError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
    // A complaint about one rule: what() is the rule in quotes, then complaint.
    RuleError(const std::string &rule, const std::string &complaint)
        : std::runtime_error("'" + rule + "'" + complaint)
        , m_rule(rule)
        , m_complaint(complaint)
    {
    }
    // The rule quoted, and what follows the quote; both empty for a complaint about
    // the list as a whole.
    const std::string &rule() const { return m_rule; }
    const std::string &complaint() const { return m_complaint; }

private:
    std::string m_rule;
    std::string m_complaint;
};

// Parses a rule list. Throws RuleError for an empty list, an empty rule, an unknown
// selection or angle, page 0, a range that runs backwards, or a number too large.
std::vector<PageRule> parsePageRules(const std::string &text);

// The rule list as text, in the form parsePageRules reads.
std::string pageRulesText(const std::vector<PageRule> &rules);

// Every page's angle under `rules` for a document of `pageCount` pages, nullopt for a
// page no rule names. Throws RuleError when a rule names a page the document does not
// have ("page 12 is beyond the last page, 10").
std::vector<std::optional<int>> anglesPerPage(const std::vector<PageRule> &rules,
                                              std::size_t pageCount);

} // namespace orbivane
