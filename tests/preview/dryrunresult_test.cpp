// The tool's dry-run line read strictly: a turn the preview shows must be one the run
// makes, so anything off the documented shape is a problem, never a guess.
#include "preview/dryrunresult.h"

#include <gtest/gtest.h>

namespace orbivane {
namespace {

// The lines before the last are not JSON and must be skipped. The pages arrive as 3, 1, 2 and must
// come back sorted by page number. The extra "turned" key is allowed. turnOfPage looks a page up
// by its number, and page 4 is absent, so it gives nullopt.
TEST(DryRunOutput, GivesEachPagesTurnInPageOrder)
{
    const DryRunReading reading = readDryRunOutput(
        "upright: a.pdf: 1 page turned\n"
        "{\"dryRun\":true,\"pages\":[{\"page\":3,\"turn\":0,\"judged\":false},"
        "{\"page\":1,\"turn\":90,\"judged\":true},{\"page\":2,\"turn\":270,\"judged\":true}],"
        "\"turned\":2}\n");
    ASSERT_TRUE(reading.result) << reading.problem.toStdString();
    EXPECT_EQ(reading.result->pages,
              (std::vector<PageTurn>{{1, 90, true}, {2, 270, true}, {3, 0, false}}));
    EXPECT_EQ(turnOfPage(*reading.result, 2), (PageTurn{2, 270, true}));
    EXPECT_EQ(turnOfPage(*reading.result, 4), std::nullopt);
}

TEST(DryRunOutput, AnEmptyFileHasNoPages)
{
    // An empty pages list is a valid result. A missing final newline is also accepted.
    const DryRunReading reading = readDryRunOutput("{\"dryRun\":true,\"pages\":[]}");
    ASSERT_TRUE(reading.result);
    EXPECT_TRUE(reading.result->pages.empty());
}

struct Refused
{
    const char *output;
    const char *problem;
};

class DryRunOutputRefused : public ::testing::TestWithParam<Refused>
{
};

// A refused output must give no result, and exactly the listed problem text.
TEST_P(DryRunOutputRefused, SaysWhy)
{
    const DryRunReading reading = readDryRunOutput(GetParam().output);
    EXPECT_FALSE(reading.result);
    EXPECT_EQ(reading.problem.toStdString(), GetParam().problem);
}

// Output with no complete JSON line, including a truncated one, counts as no result line. Then
// dryRun must be the boolean true and pages an array. Each entry needs a positive whole-number
// page and a turn of 0, 90, 180 or 270 (a missing turn counts as a bad one). judged must be a
// boolean, and no page may appear twice. The problem text names the page where one is known.
INSTANTIATE_TEST_SUITE_P(
    Shapes, DryRunOutputRefused,
    ::testing::Values(
        Refused{"", "the tool printed no result line"},
        Refused{"rotated\n", "the tool printed no result line"},
        Refused{"{\"dryRun\":true,\"pages\":[{\"page\":1,", "the tool printed no result line"},
        // A rotation's result line, not a dry run's: the file would have been written.
        Refused{"{\"orbivane\":1,\"turned\":2,\"output\":\"/x/a.pdf\"}",
                "the tool's result is not a dry run's"},
        Refused{"{\"dryRun\":\"true\",\"pages\":[]}", "the tool's result is not a dry run's"},
        Refused{"{\"dryRun\":true}", "the tool's result has no list of pages"},
        Refused{"{\"dryRun\":true,\"pages\":{}}", "the tool's result has no list of pages"},
        Refused{"{\"dryRun\":true,\"pages\":[7]}",
                "the tool's result names a page that is no page"},
        Refused{"{\"dryRun\":true,\"pages\":[{\"page\":0,\"turn\":0,\"judged\":true}]}",
                "the tool's result names a page that is no page"},
        Refused{"{\"dryRun\":true,\"pages\":[{\"page\":\"1\",\"turn\":0,\"judged\":true}]}",
                "the tool's result names a page that is no page"},
        Refused{"{\"dryRun\":true,\"pages\":[{\"page\":1.5,\"turn\":0,\"judged\":true}]}",
                "the tool's result names a page that is no page"},
        Refused{"{\"dryRun\":true,\"pages\":[{\"page\":2,\"turn\":-90,\"judged\":true}]}",
                "the tool's result gives page 2 a turn that is not 0, 90, 180 or 270"},
        Refused{"{\"dryRun\":true,\"pages\":[{\"page\":2,\"turn\":360,\"judged\":true}]}",
                "the tool's result gives page 2 a turn that is not 0, 90, 180 or 270"},
        Refused{"{\"dryRun\":true,\"pages\":[{\"page\":2,\"judged\":true}]}",
                "the tool's result gives page 2 a turn that is not 0, 90, 180 or 270"},
        Refused{"{\"dryRun\":true,\"pages\":[{\"page\":2,\"turn\":90}]}",
                "the tool's result does not say whether page 2 was judged"},
        Refused{"{\"dryRun\":true,\"pages\":[{\"page\":2,\"turn\":90,\"judged\":1}]}",
                "the tool's result does not say whether page 2 was judged"},
        Refused{"{\"dryRun\":true,\"pages\":[{\"page\":2,\"turn\":90,\"judged\":true},"
                "{\"page\":2,\"turn\":0,\"judged\":true}]}",
                "the tool's result names page 2 twice"}));

} // namespace
} // namespace orbivane
