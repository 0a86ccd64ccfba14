// Every file of the corpus, rotated by each angle, against Debian's qpdf as the
// oracle: where `qpdf --rotate` produces pages, our result has the same pages with the
// same rotation, stored explicitly on every page, and renders the same; everywhere
// else the tool exits 2, writes nothing and leaves the input as it was.
#include "consoletest.h"

#include "console/rotatejob.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace orbivane::console::testing {
namespace {

struct CorpusCase
{
    std::string file;
    bool qpdfCanRotate = false; // MANIFEST's rotate_ok
    bool checksClean = false; // MANIFEST's check: qpdf --check finds nothing
    std::size_t index = 0; // row number, to spread the rendered angle over files
    WriteMethod method = WriteMethod::automatic;
};

void PrintTo(const CorpusCase &c, std::ostream *os)
{
    *os << c.file;
}

std::vector<CorpusCase> manifestCases(WriteMethod method)
{
    std::ifstream manifest(corpusDir() / "MANIFEST.tsv");
    std::vector<CorpusCase> cases;
    std::string line;
    std::getline(manifest, line); // header
    while (std::getline(manifest, line)) {
        std::vector<std::string> columns;
        std::stringstream fields(line);
        for (std::string field; std::getline(fields, field, '\t');)
            columns.push_back(field);
        if (columns.size() < 7)
            continue;
        cases.push_back(
            {columns[0], columns[6] == "yes", columns[4] == "ok", cases.size(), method});
    }
    return cases;
}

std::string caseName(const ::testing::TestParamInfo<CorpusCase> &info)
{
    std::string name = info.param.method == WriteMethod::incremental ? "incremental_" : "rewrite_";
    for (char c : info.param.file)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// qpdf's result for `input` turned by `degrees`: its exit status, and the file in
// `cache` (kept across runs and test processes, keyed by the input's size and time,
// since the oracle is the slow half of this suite).
int qpdfRotated(const fs::path &input, int degrees, const fs::path &cache, fs::path &result)
{
    fs::create_directories(cache);
    const auto stamp = fs::last_write_time(input).time_since_epoch().count();
    const std::string key = input.filename().string() + "@" + std::to_string(degrees) + "@"
                            + std::to_string(fs::file_size(input)) + "@" + std::to_string(stamp);
    result = cache / (key + ".pdf");
    const fs::path status = cache / (key + ".status");
    if (fs::exists(status))
        return std::stoi(readBytes(status));
    TempDir work;
    const fs::path fresh = work / "out.pdf";
    const auto run = runProgram(
        {"qpdf", (degrees > 0 ? "--rotate=+" : "--rotate=") + std::to_string(degrees),
         input.string(), fresh.string()});
    std::error_code ignored;
    if (fs::exists(fresh))
        fs::copy_file(fresh, work / "copy.pdf"), fs::rename(work / "copy.pdf", result, ignored);
    writeBytes(work / "status", std::to_string(run.exitCode));
    fs::rename(work / "status", status, ignored);
    return run.exitCode;
}

class CorpusRotation : public ::testing::TestWithParam<CorpusCase>
{
};

TEST_P(CorpusRotation, MatchesQpdfOrFailsCleanly)
{
    const CorpusCase &c = GetParam();
    const fs::path input = corpusDir() / c.file;
    const std::string before = readBytes(input);
    const std::vector<int> angles{90, 180, 270, -90};
    TempDir work;

    for (std::size_t a = 0; a < angles.size(); ++a) {
        const int degrees = angles[a];
        SCOPED_TRACE("rotation " + std::to_string(degrees));
        const fs::path ours = work / ("ours" + std::to_string(a));
        fs::create_directory(ours);
        fs::path theirs;

        const RotateResult result =
            RotateJob({input.string(), degrees, ours.string(), c.method}).run();
        const int oracle = qpdfRotated(input, degrees, ORBIVANE_ORACLE_CACHE, theirs);
        std::optional<std::vector<int>> expected;
        if (oracle == 0 || oracle == 3)
            expected = pageRotations(theirs);
        const bool rotatable = expected && !expected->empty();
        if (!c.qpdfCanRotate) {
            ASSERT_FALSE(rotatable) << "the manifest says qpdf cannot rotate this file";
        }

        EXPECT_EQ(lineCount(result.message), result.message.empty() ? 0 : 1) << result.message;
        if (!rotatable) {
            EXPECT_EQ(result.code, ExitCode::failed) << result.message;
            EXPECT_EQ(result.message.rfind("error: ", 0), 0u) << result.message;
            EXPECT_TRUE(folderEntries(ours).empty());
            continue;
        }
        ASSERT_NE(result.code, ExitCode::failed) << result.message;
        const fs::path output = ours / c.file;
        EXPECT_EQ(folderEntries(ours), std::vector<std::string>{c.file});
        // Explicit on every page: a viewer that ignores inheritance still gets it right.
        EXPECT_EQ(pageRotations(output, true), expected);

        if (c.method == WriteMethod::incremental && c.checksClean) {
            // A clean file always takes the update path, and the update stays clean.
            EXPECT_EQ(result.written, WriteMethod::incremental);
            EXPECT_EQ(runProgram({"qpdf", "--check", output.string()}).exitCode, 0)
                << "qpdf --check";
        }
        if (result.written == WriteMethod::incremental) {
            EXPECT_EQ(readBytes(output).substr(0, before.size()), before)
                << "the original bytes must stay as they were";
        }

        if (a == c.index % angles.size()) {
            const auto theirImages = renderPages(theirs);
            if (theirImages) {
                const auto ourImages = renderPages(output);
                ASSERT_TRUE(ourImages.has_value());
                EXPECT_TRUE(*ourImages == *theirImages)
                    << "pages render differently from qpdf's result";
            }
        }
    }
    EXPECT_EQ(readBytes(input), before) << "the input was modified";
}

INSTANTIATE_TEST_SUITE_P(Incremental, CorpusRotation,
                         ::testing::ValuesIn(manifestCases(WriteMethod::incremental)), caseName);
INSTANTIATE_TEST_SUITE_P(Rewrite, CorpusRotation,
                         ::testing::ValuesIn(manifestCases(WriteMethod::fullRewrite)), caseName);

} // namespace
} // namespace orbivane::console::testing
