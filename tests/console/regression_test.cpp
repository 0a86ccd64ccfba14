// Every file that ever showed a fault in the tool (tests/regressions: reproducers and
// fuzzing finds), rotated both ways, held to what must hold for any input: the tool
// either fails with one line and writes nothing, or writes a file that qpdf accepts,
// with an explicit rotation on every page that poppler shows and mupdf reads; the
// input is never changed.
#include "consoletest.h"

#include "console/rotatejob.h"

#include <gtest/gtest.h>

namespace orbivane::console::testing {
namespace {

struct RegressionCase
{
    std::string file;
    WriteMethod method;
};

void PrintTo(const RegressionCase &c, std::ostream *os)
{
    *os << c.file;
}

std::vector<RegressionCase> regressionCases()
{
    std::vector<RegressionCase> cases;
    for (const auto &name : folderEntries(corpusDir().parent_path() / "regressions")) {
        if (name.size() > 4 && name.substr(name.size() - 4) == ".pdf")
            for (const WriteMethod method : {WriteMethod::automatic, WriteMethod::fullRewrite})
                cases.push_back({name, method});
    }
    return cases;
}

std::string caseName(const ::testing::TestParamInfo<RegressionCase> &info)
{
    std::string name = info.param.method == WriteMethod::automatic ? "auto_" : "rewrite_";
    for (char c : info.param.file)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

class Regression : public ::testing::TestWithParam<RegressionCase>
{
};

TEST_P(Regression, GoodFileOrNothing)
{
    const RegressionCase &c = GetParam();
    const fs::path input = corpusDir().parent_path() / "regressions" / c.file;
    const std::string before = readBytes(input);
    TempDir work;
    const auto result = RotateJob({input.string(), 90, work.path().string(), c.method}).run();
    EXPECT_EQ(readBytes(input), before) << "the input was modified";
    EXPECT_EQ(lineCount(result.message), result.message.empty() ? 0 : 1) << result.message;
    if (result.code == ExitCode::failed) {
        EXPECT_TRUE(folderEntries(work.path()).empty());
        return;
    }
    const fs::path output = work / c.file;
    EXPECT_NE(runProgram({"qpdf", "--check", output.string()}).exitCode, 2)
        << "qpdf rejects the result";
    const auto explicitRotations = pageRotations(output, true);
    ASSERT_TRUE(explicitRotations.has_value());
    for (int rotation : *explicitRotations)
        EXPECT_NE(rotation, -1) << "a page was left without its rotation";
    if (const auto shown = popplerRotations(output)) {
        EXPECT_EQ(shown, explicitRotations) << "poppler";
    }
    if (runProgram({"mutool", "pages", input.string()}).exitCode == 0) {
        EXPECT_TRUE(mupdfReads(output)) << "mupdf read the input but not the result";
    }
}

INSTANTIATE_TEST_SUITE_P(Files, Regression, ::testing::ValuesIn(regressionCases()), caseName);

} // namespace
} // namespace orbivane::console::testing
