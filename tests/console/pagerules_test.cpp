// Rotating some pages: the rule language of -r, and files turned by rules checked page
// by page against their input, both ways of writing.
#include "consoletest.h"

#include "support/testfiles.h"

#include "console/rotatejob.h"
#include "rules/pagerules.h"

#include <gtest/gtest.h>

namespace orbivane::console::testing {
namespace {

using Pages = PageRule::Pages;

// Runs the tool's start script with the extra options first, then the input, the rules, the output
// folder and the `rotate` command last, so an option such as `--write-method` always comes ahead
// of the file arguments.
ProgramRun rotateByRules(const fs::path &input, const std::string &rules, const fs::path &folder,
                         const std::vector<std::string> &extra = {})
{
    std::vector<std::string> argv{startScript()};
    argv.insert(argv.end(), extra.begin(), extra.end());
    for (const std::string &a : {std::string("-f"), input.string(), std::string("-r"), rules,
                                 std::string("-o"), folder.string(), std::string("rotate")})
        argv.push_back(a);
    return runProgram(argv);
}

TEST(PageRules, ReadsEverySelectionAndKeepsTheOrder)
{
    // Each case pairs a rule text with the rules it must read as: selection, first page, last
    // page, angle. A single page gives first equal to last ("3" is 3 to 3), "10-" has last page 0,
    // and "-0" reads as angle 0.
    const std::vector<std::pair<std::string, std::vector<PageRule>>> cases{
        {"all:90", {{Pages::all, 1, 0, 90}}},
        {"odd:90,even:-90", {{Pages::odd, 1, 0, 90}, {Pages::even, 1, 0, -90}}},
        {"3:180", {{Pages::range, 3, 3, 180}}},
        {"1-3:270,7:0,10-:-180",
         {{Pages::range, 1, 3, 270}, {Pages::range, 7, 7, 0}, {Pages::range, 10, 0, -180}}},
        {"2-2:-0", {{Pages::range, 2, 2, 0}}},
    };
    for (const auto &[text, rules] : cases) {
        EXPECT_EQ(parsePageRules(text), rules) << text;
        // Writing the rules back to text and reading that text again must give the same rules, so
        // the writer and the reader agree; "2-2:-0" must come back as range 2 to 2 at angle 0.
        EXPECT_EQ(parsePageRules(pageRulesText(rules)), rules) << text;
    }
}

TEST(PageRules, RefusesWhatItCannotRead)
{
    // Each bad text is paired with a fragment that the RuleError message must contain; only that
    // fragment is matched, so the rest of the wording can change.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", "no rule"},
        {"all:90,", "empty rule"},
        {",odd:90", "empty rule"},
        {"odd", "no angle"},
        {"odd:45", "no angle of 0, 90"},
        {"odd:+90", "no angle of 0, 90"},
        {"odd: 90", "no angle of 0, 90"},
        {"0:90", "count from 1"},
        {"5-3:90", "runs backwards"},
        {"first:90", "does not name pages"},
        {"-3:90", "does not name pages"},
        {"1--3:90", "does not name pages"},
        {"99999999:90", "does not name pages"},
        {"1 - 3:90", "does not name pages"},
    };
    for (const auto &[text, says] : cases) {
        try {
            parsePageRules(text);
            // Getting here means the text was read without a RuleError.
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const RuleError &e) {
            EXPECT_NE(std::string(e.what()).find(says), std::string::npos)
                << text << ": " << e.what();
        }
    }
}

TEST(PageRules, NamePagesAsTheDocumentHasThem)
{
    // One document size and its rules, with the angle each page must get; an empty angle means no
    // rule names that page.
    struct Case
    {
        std::string rules;
        std::size_t pages;
        std::vector<std::optional<int>> angles;
    };
    const std::optional<int> none;
    const std::vector<Case> cases{
        {"odd:90,even:-90", 5, {90, -90, 90, -90, 90}},
        {"odd:90", 1, {90}},
        {"even:90", 1, {none}}, // nothing to turn on a one-page file
        {"all:90,2:0", 3, {90, 0, 90}}, // the later rule wins
        {"2-:180", 3, {none, 180, 180}},
        {"3-3:90", 3, {none, none, 90}},
        {"1-3:90,odd:270", 4, {270, 90, 270, none}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(anglesPerPage(parsePageRules(c.rules), c.pages), c.angles) << c.rules;
    // These texts read without error, but each names page 4 or later. Measuring them against 3
    // pages must fail, and the message must give that last page.
    for (const std::string outside : {"4:90", "2-4:90", "4-:90"}) {
        try {
            anglesPerPage(parsePageRules(outside), 3);
            ADD_FAILURE() << outside;
        } catch (const RuleError &e) {
            EXPECT_NE(std::string(e.what()).find("beyond the last page, 3"), std::string::npos)
                << e.what();
        }
    }
}

// Corpus files turned by rules: every page named by a rule shows its new rotation
// explicitly, every other page keeps exactly the /Rotate it had.
TEST(PageRules, TurnOnlyTheNamedPages)
{
    struct Case
    {
        std::string file;
        std::string rules;
    };
    const std::vector<Case> cases{
        {"to-rotate.pdf", "odd:90,even:-90"},
        {"to-rotate.pdf", "1-3:180,7:90,18-:-90"},
        {"three-files-2,3,4-collate-out.pdf", "even:270"}, // 13 pages, odd count
        {"minimal.pdf", "odd:90"},
        {"minimal.pdf", "even:90"},
        {"page-inherit-mediabox.pdf", "2:90"},
        {"V4-aes.pdf", "1:90"},
    };
    for (const auto &c : cases) {
        const fs::path input = corpusDir() / c.file;
        // `shown` is the rotation each page has, inherited ones included; passing true asks only
        // for the /Rotate each page carries itself.
        const auto shown = pageRotations(input);
        const auto explicitBefore = pageRotations(input, true);
        ASSERT_TRUE(shown && explicitBefore) << c.file;
        const auto angles = anglesPerPage(parsePageRules(c.rules), shown->size());
        // Each case is written both ways, with a fresh output folder for each.
        for (const std::string method : {"auto", "rewrite"}) {
            SCOPED_TRACE(c.file + " " + c.rules + " " + method);
            TempDir work;
            const auto run = rotateByRules(input, c.rules, work.path(),
                                           {"--write-method=" + method});
            ASSERT_EQ(run.exitCode, 0) << run.err;
            const auto after = pageRotations(work / c.file);
            const auto explicitAfter = pageRotations(work / c.file, true);
            ASSERT_TRUE(after && explicitAfter);
            ASSERT_EQ(after->size(), shown->size());
            for (std::size_t i = 0; i < shown->size(); ++i) {
                // A named page must carry its new angle explicitly, turned from the rotation it
                // showed before, even if that rotation was only inherited.
                if (angles[i]) {
                    EXPECT_EQ((*explicitAfter)[i],
                              orbivane::testing::turnedRotation((*shown)[i], *angles[i]))
                        << "page " << i + 1;
                } else {
                    // A page no rule names must keep both its own entry and the rotation it shows,
                    // so the tool neither adds a /Rotate nor breaks an inherited one.
                    EXPECT_EQ((*explicitAfter)[i], (*explicitBefore)[i])
                        << "page " << i + 1 << " was touched";
                    EXPECT_EQ((*after)[i], (*shown)[i]) << "page " << i + 1;
                }
            }
            // qpdf exits with 2 on errors; warnings alone are allowed.
            EXPECT_NE(runProgram({"qpdf", "--check", (work / c.file).string()}).exitCode, 2);
        }
    }
}

TEST(PageRules, APageBeyondTheDocumentFailsAndWritesNothing)
{
    TempDir work;
    // to-rotate.pdf has 20 pages, and each rule set reaches past them. In the second set the
    // in-range `odd` rule does not save it. The same folder is reused, so it must still be empty
    // after every run.
    for (const std::string rules : {"21:90", "odd:90,19-21:180", "25-:90"}) {
        const auto run = rotateByRules(corpusDir() / "to-rotate.pdf", rules, work.path());
        EXPECT_EQ(run.exitCode, 2) << rules;
        EXPECT_NE(run.err.find("beyond the last page, 20"), std::string::npos) << run.err;
        EXPECT_EQ(lineCount(run.err), 1);
        EXPECT_TRUE(folderEntries(work.path()).empty());
    }
}

} // namespace
} // namespace orbivane::console::testing
