// --dry-run: what the rotation would do, page by page, and nothing written; and the
// result line that ends stderr when a caller asks for it.
#include "console/rotatejob.h"
#include "consoletest.h"
#include "rules/toolresult.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <sstream>

namespace orbivane::console::testing {
namespace {

// Parses one line of output as a JSON object; text that is not a JSON object gives an empty
// QJsonObject, so a missing or broken result line fails the key checks instead of crashing the
// test.
QJsonObject jsonLine(const std::string &line)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(line)).object();
}

// Every file and its bytes below folder, to see that nothing was written.
std::vector<std::pair<std::string, std::string>> contentOf(const fs::path &folder)
{
    std::vector<std::pair<std::string, std::string>> files;
    // Recursive, so files in both in/ and out/ are covered; directories are listed with empty
    // content, so a newly created folder also changes the list.
    for (const auto &entry : fs::recursive_directory_iterator(folder))
        files.emplace_back(utf8Of(entry.path()),
                           entry.is_regular_file() ? readBytes(entry.path()) : std::string());
    // Directory iteration order is unspecified; sorting makes two snapshots of the same tree
    // compare equal.
    std::sort(files.begin(), files.end());
    return files;
}

// The dry run's page turns are exactly what the rotation then does, judged pages and
// all, and the dry run itself writes nothing, not even into an output folder.
TEST(DryRun, PredictsTheRotationAndWritesNothing)
{
    // Each case pairs a corpus file with a rule: whole-file, odd-page, range and open-ended range
    // rules, a negative turn, a zero turn and upright rules.
    const struct
    {
        const char *file;
        const char *rule;
    } cases[] = {
        {"inherited-rotate.pdf", "all:90"},
        {"inherited-rotate.pdf", "odd:180"},
        {"to-rotate.pdf", "2-3:-90,5-:270"},
        {"minimal-rotated.pdf", "all:0"},
        {"sideways-text-and-blank.pdf", "all:upright"},
        {"sideways-text-and-blank.pdf", "1:90,2:upright"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.rule);
        // A fresh folder per case, so out/ starts empty and a real run from an earlier case leaves
        // nothing behind.
        TempDir work;
        fs::create_directory(work / "in");
        fs::create_directory(work / "out");
        const fs::path input = work / "in" / c.file;
        fs::copy_file(corpusDir() / c.file, input);
        // The rotations before any run: the baseline that each predicted turn is added to.
        const auto before = pageRotations(input);
        ASSERT_TRUE(before.has_value());
        // Snapshot taken before the dry run, compared again right after it.
        const auto untouched = contentOf(work.path());

        // Same arguments as the real run below, -o and rotate included, so --dry-run is the only
        // difference.
        const auto dry = runProgram({startScript(), "-f", utf8Of(input), "-r", c.rule, "-o",
                                     utf8Of(work / "out"), "--dry-run", "rotate"});
        ASSERT_EQ(dry.exitCode, 0) << dry.err;
        EXPECT_EQ(dry.err, "");
        // The prediction is one JSON line on stdout, with stderr empty.
        EXPECT_EQ(lineCount(dry.out), 1) << dry.out;
        // Nothing changed anywhere under the work folder, not even a new file in out/.
        EXPECT_EQ(contentOf(work.path()), untouched);

        const QJsonObject said = jsonLine(dry.out);
        EXPECT_TRUE(said[resultKey::dryRun].toBool());
        // The output path is reported as it would be written: the output folder joined with the
        // input's file name.
        EXPECT_EQ(said[resultKey::output].toString().toStdString(), utf8Of(work / "out" / c.file));
        const QJsonArray pages = said[resultKey::pages].toArray();
        // One entry per page of the input, in page order.
        ASSERT_EQ(std::size_t(pages.size()), before->size());

        const auto real = runProgram({startScript(), "-f", utf8Of(input), "-r", c.rule, "-o",
                                      utf8Of(work / "out"), "rotate"});
        ASSERT_EQ(real.exitCode, 0) << real.err;
        const auto after = pageRotations(work / "out" / c.file);
        ASSERT_TRUE(after.has_value());
        int turned = 0;
        QJsonArray unjudged;
        // Each prediction is checked against the real result: the turn added to the old rotation,
        // modulo 360, must be the new rotation; e.g. an old 270 turned by 180 gives 450 % 360 =
        // 90.
        for (qsizetype i = 0; i < pages.size(); ++i) {
            const QJsonObject page = pages[i].toObject();
            // Entries are numbered from 1, so entry i describes page i + 1.
            EXPECT_EQ(page[resultKey::page].toInt(), i + 1);
            // A missing turn reads as -1, which fails the next check instead of passing as 0.
            const int turn = page[resultKey::turn].toInt(-1);
            EXPECT_TRUE(turn == 0 || turn == 90 || turn == 180 || turn == 270) << turn;
            EXPECT_EQ((*after)[std::size_t(i)], ((*before)[std::size_t(i)] + turn) % 360)
                << "page " << i + 1;
            // Counts pages whose turn is not 0; a bool adds 0 or 1.
            turned += turn != 0;
            // A missing judged key counts as judged, so only pages the tool marks false are
            // collected, by their 1-based number.
            if (!page[resultKey::judged].toBool(true))
                unjudged.append(int(i + 1));
        }
        // The totals must agree with the per-page list: the turn count, unchanged exactly when
        // nothing turned, and the same unjudged pages.
        EXPECT_EQ(said[resultKey::turned].toInt(-1), turned);
        EXPECT_EQ(said[resultKey::unchanged].toBool(), turned == 0);
        EXPECT_EQ(said[resultKey::unjudged].toArray(), unjudged);
        // uprightTurned is present exactly when the rule asks for upright, and absent for plain
        // degree rules.
        EXPECT_EQ(said.contains(resultKey::uprightTurned),
                  std::string(c.rule).find("upright") != std::string::npos);
    }
}

// Without -o and rotate it still only reads; what it cannot do it refuses as usage.
TEST(DryRun, NeedsOnlyTheFileAndTheRule)
{
    TempDir work;
    const fs::path input = work / "a.pdf";
    fs::copy_file(corpusDir() / "to-rotate.pdf", input);
    const auto untouched = contentOf(work.path());

    // No -o and no command: the dry run still answers, and the reported output is then empty.
    const auto bare = runProgram({startScript(), "-f", utf8Of(input), "-r", "odd:90", "--dry-run"});
    ASSERT_EQ(bare.exitCode, 0) << bare.err;
    const QJsonObject said = jsonLine(bare.out);
    EXPECT_EQ(said[resultKey::output].toString(), QString());
    // odd:90 turns page 1 by 90 and leaves page 2 at 0.
    EXPECT_EQ(said[resultKey::pages].toArray().at(0).toObject()[resultKey::turn].toInt(), 90);
    EXPECT_EQ(said[resultKey::pages].toArray().at(1).toObject()[resultKey::turn].toInt(), 0);

    // Each refused call and a piece of text its error line must contain.
    const struct
    {
        std::vector<std::string> arguments;
        const char *says;
    } refused[] = {
        {{"-f", utf8Of(input), "--dry-run"}, "missing -r"},
        {{"-f", utf8Of(input), "-o", utf8Of(work.path()), "--dry-run", "restore"},
         "--dry-run goes only with rotate"},
        {{"-f", utf8Of(input), "--dry-run", "pages"}, "--dry-run goes only with rotate"},
        {{"-f", utf8Of(work / "missing.pdf"), "-r", "all:90", "--dry-run"}, "missing.pdf"},
    };
    // Every refusal is a usage error: exit code 2, exactly one line on stderr, nothing on stdout.
    for (const auto &c : refused) {
        std::vector<std::string> argv{startScript()};
        // The start script goes first, then the case's own arguments.
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        const auto run = runProgram(argv);
        EXPECT_EQ(run.exitCode, 2) << c.says;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(lineCount(run.err), 1) << run.err;
        EXPECT_EQ(run.out, "") << c.says;
    }
    // Neither the accepted dry run nor any refusal wrote into the folder.
    EXPECT_EQ(contentOf(work.path()), untouched);
}

// Asked for in the environment, the line ends stderr, after the lines people read,
// which stay as they were; without it stderr and stdout are exactly as before.
TEST(ResultLine, EndsStderrWhenAskedFor)
{
    TempDir work;
    fs::create_directory(work / "out");
    const fs::path input = work / "a.pdf";
    fs::copy_file(corpusDir() / "sideways-text-and-blank.pdf", input);
    const std::vector<std::string> arguments{"-f", utf8Of(input),        "-r",    "all:upright",
                                             "-o", utf8Of(work / "out"), "rotate"};
    // Runs the tool in-process with captured streams, so the environment variable set in this
    // process reaches it.
    const auto run = [&] {
        std::ostringstream out, err;
        const int code = orbivane::console::runTool(arguments, out, err);
        return std::tuple{code, out.str(), err.str()};
    };
    // Unset first, so a value inherited from the calling environment cannot make the plain run
    // print the line.
    qunsetenv(resultLineVariable);
    const auto [plainCode, plainOut, plainErr] = run();
    ASSERT_EQ(plainCode, 0) << plainErr;
    // No '{' anywhere: the plain run's stderr carries no JSON.
    EXPECT_EQ(plainErr.find('{'), std::string::npos) << plainErr;

    qputenv(resultLineVariable, resultLineOnStderr);
    const auto [code, out, err] = run();
    // Unset again at once, so later tests in this process run without the line.
    qunsetenv(resultLineVariable);
    ASSERT_EQ(code, 0) << err;
    EXPECT_EQ(out, plainOut);
    // The same rotation again: the same prose, then the line.
    ASSERT_EQ(err.rfind(plainErr, 0), 0u) << err;
    EXPECT_EQ(lineCount(err), lineCount(plainErr) + 1) << err;
    // What follows the unchanged prose is the result line on its own.
    const QJsonObject said = jsonLine(err.substr(plainErr.size()));
    EXPECT_FALSE(said[resultKey::dryRun].toBool(true));
    // A real run reports totals only, with no per-page list.
    EXPECT_FALSE(said.contains(resultKey::pages));
    EXPECT_EQ(said[resultKey::output].toString().toStdString(), utf8Of(work / "out" / "a.pdf"));
    EXPECT_FALSE(said[resultKey::unchanged].toBool(true));
    EXPECT_GT(said[resultKey::turned].toInt(), 0);
    // Under all:upright every turn is an upright turn, so the two counts match.
    EXPECT_EQ(said[resultKey::uprightTurned].toInt(-1), said[resultKey::turned].toInt());
}

} // namespace
} // namespace orbivane::console::testing
