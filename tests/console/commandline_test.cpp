// The tool's command line: the one form the start script hands on, and a usage error
// (one line, exit 2, nothing written) for everything else.
#include "consoletest.h"

#include "console/rotatejob.h"

#include <sstream>

#include <gtest/gtest.h>

namespace orbivane::console::testing {
namespace {

// Each of the eight spellings runs with the same other arguments, so only the angle varies. "-0"
// must come out as 0, the empty -o value and the space in "a b.pdf" must pass through unchanged,
// and the write method stays automatic when no option names one.
TEST(CommandLine, AcceptsEverySignedRightAngle)
{
    const std::vector<std::pair<std::string, int>> angles{
        {"90", 90},     {"180", 180},   {"270", 270}, {"-90", -90},
        {"-180", -180}, {"-270", -270}, {"0", 0},     {"-0", 0}};
    for (const auto &[text, degrees] : angles) {
        // parseCommandLine takes the arguments alone, with no program name first, and here the
        // verb comes last.
        const auto command = parseCommandLine(
            {"-f", "a b.pdf", "-r", "all:" + text, "-o", "", "rotate"});
        EXPECT_EQ(command.options.degrees, degrees) << text;
        EXPECT_EQ(command.options.input, "a b.pdf");
        EXPECT_EQ(command.options.outputFolder, "");
        EXPECT_EQ(command.options.method, WriteMethod::automatic);
    }
    // Values are taken verbatim, even when they look like options.
    const auto command = parseCommandLine({"-o", "-f", "rotate", "-f", "-r", "-r", "all:90"});
    EXPECT_EQ(command.options.input, "-r");
    EXPECT_EQ(command.options.outputFolder, "-f");
}

// Every list in `bad` must make the tool return 2, write exactly one stderr line that starts with
// "usage error: ", and write nothing to stdout.
TEST(CommandLine, RejectsEverythingElseWithOneLineAndExit2)
{
    // The cases cover missing or repeated parts, unknown verbs and options, angles other than a
    // signed right angle, malformed rotation specs, -n values that leave the output folder, and
    // "pages" combined with the options only rotate takes.
    const std::vector<std::vector<std::string>> bad{
        {},
        {"rotate"},
        {"-f", "in.pdf", "-r", "all:90", "-o", "out"}, // no verb
        {"-f", "in.pdf", "-r", "all:90", "rotate"}, // no -o
        {"-f", "in.pdf", "-o", "out", "rotate"}, // no -r
        {"-r", "all:90", "-o", "out", "rotate"}, // no -f
        {"-f", "", "-r", "all:90", "-o", "out", "rotate"}, // empty input
        {"-f", "in.pdf", "-r", "all:90", "-o", "out", "rotate", "rotate"},
        {"-f", "in.pdf", "-f", "b.pdf", "-r", "all:90", "-o", "out", "rotate"},
        {"-f", "in.pdf", "-r", "all:90", "-o", "out", "merge"},
        {"-f", "in.pdf", "-r", "all:90", "-o"}, // value missing
        {"-f", "in.pdf", "-r", "all:45", "-o", "out", "rotate"},
        {"-f", "in.pdf", "-r", "all:360", "-o", "out", "rotate"},
        {"-f", "in.pdf", "-r", "all:+90", "-o", "out", "rotate"},
        {"-f", "in.pdf", "-r", "all: 90", "-o", "out", "rotate"},
        {"-f", "in.pdf", "-r", "90", "-o", "out", "rotate"},
        {"-f", "in.pdf", "-r", "1-3:45", "-o", "out", "rotate"},
        {"-f", "in.pdf", "-r", "all:90,", "-o", "out", "rotate"},
        {"-f", "in.pdf", "-r", "all:90", "-o", "out", "rotate", "--write-method=fast"},
        // -n names a file in the output folder, never another place.
        {"-f", "in.pdf", "-r", "all:90", "-o", "out", "-n", "", "rotate"},
        {"-f", "in.pdf", "-r", "all:90", "-o", "out", "-n", "..", "rotate"},
        {"-f", "in.pdf", "-r", "all:90", "-o", "out", "-n", "sub/x.pdf", "rotate"},
        {"-f", "in.pdf", "-o", "out", "-n", "x.pdf", "restore"},
        {"pages"}, // no -f
        {"-f", "in.pdf", "-o", "out", "pages"},
        {"-f", "in.pdf", "-r", "all:90", "pages"},
        {"-f", "in.pdf", "pages", "rotate"},
    };
    for (const auto &arguments : bad) {
        std::ostringstream out, err;
        // Brackets around each argument make empty and spaced arguments visible in a failure
        // message, e.g. {"-f", ""} prints as [-f][].
        std::string joined;
        for (const auto &a : arguments)
            joined += "[" + a + "]";
        // The qualification is needed: unqualified, the name would find this namespace's runTool,
        // which runs the start script instead of the in-process tool.
        EXPECT_EQ(console::runTool(arguments, out, err), 2) << joined;
        EXPECT_EQ(lineCount(err.str()), 1) << joined << " -> " << err.str();
        // rfind with position 0 can only match at the start, so this is a prefix test.
        EXPECT_EQ(err.str().rfind("usage error: ", 0), 0u) << err.str();
        EXPECT_TRUE(out.str().empty());
    }
}

TEST(CommandLine, HelpAndVersionAnswerOnStdout)
{
    for (const std::string option : {"--help", "--version"}) {
        // The real start script runs as a child process, so this checks what a user sees,
        // including which stream gets the text.
        const auto run = runProgram({startScript(), option});
        EXPECT_EQ(run.exitCode, 0) << option;
        EXPECT_FALSE(run.out.empty()) << option;
        EXPECT_TRUE(run.err.empty()) << option;
    }
    const auto help = runProgram({startScript(), "--help"});
    EXPECT_NE(help.out.find("-f <input file> -r all:<degrees> -o <output folder> rotate"),
              std::string::npos);
    // The help text must not mention the write-method option, which the corpus tests use.
    EXPECT_EQ(help.out.find("write-method"), std::string::npos)
        << "the test-only option stays hidden";
}

// "pages" counts as a rotation reads (repairing what it can), writes nothing, and says
// why it cannot count in the one line every failure has.
TEST(CommandLine, PagesCountsTheFilesPagesOrSaysWhyNot)
{
    // `work` starts with exactly one file, so the final count shows "pages" created nothing beside
    // its inputs.
    TempDir work;
    writeBytes(work / "not a pdf.pdf", "hello");
    const std::vector<std::pair<fs::path, std::string>> cases{
        {corpusDir() / "boxes.pdf", "pages: 8"},
        {corpusDir() / "to-rotate.pdf", "pages: 20"},
        {corpusDir() / "V4-aes.pdf", "pages: 30"}, // encrypted, opens without a password
        {corpusDir() / "append-xref-loop.pdf", "pages: 30"}, // damaged, repaired
        {corpusDir() / "20-pages.pdf", "password protected"},
        {work / "not a pdf.pdf", "not a PDF file"},
        {work / "missing.pdf", "missing.pdf"},
    };
    for (const auto &[file, says] : cases) {
        const auto run = runProgram({startScript(), "-f", utf8Of(file), "pages"});
        // Only a case whose expected text is a count ("pages: N") expects exit 0; every other case
        // expects 2. Even the count is read from stderr, since stdout must stay empty in every
        // case.
        EXPECT_EQ(run.exitCode, says.rfind("pages: ", 0) == 0 ? 0 : 2) << utf8Of(file);
        EXPECT_EQ(lineCount(run.err), 1) << run.err;
        EXPECT_NE(run.err.find(says), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
    // Counting directory entries: 1 means only "not a pdf.pdf" is there, and missing.pdf was never
    // created.
    EXPECT_EQ(std::distance(fs::directory_iterator(work.path()), fs::directory_iterator()), 1)
        << "nothing written";
}

TEST(CommandLine, OutputGoesToFolderUnderInputName)
{
#ifdef _WIN32
    // The result is the folder joined with the input's file name. On Windows either separator ends
    // the input's folder part, as the next case shows.
    EXPECT_EQ(outputPathFor("C:\\out", "C:\\in\\a b.pdf"), "C:\\out\\a b.pdf");
    EXPECT_EQ(outputPathFor("C:\\out", "C:/in/a.pdf"), "C:\\out\\a.pdf");
    EXPECT_EQ(outputPathFor("", "\\\\host\\in\\a.pdf"), "\\a.pdf") << "an empty folder is the root";
    EXPECT_EQ(outputPathFor("out", "D:a.pdf"), "out\\a.pdf") << "a drive's current folder";
#else
    EXPECT_EQ(outputPathFor("/out", "/in/a b.pdf"), "/out/a b.pdf");
    EXPECT_EQ(outputPathFor("", "/in/a.pdf"), "/a.pdf") << "an empty folder is the root";
    EXPECT_EQ(outputPathFor("out", "a.pdf"), "out/a.pdf");
    // The whole "x\y.pdf" is the file name here, because only "/" separates on POSIX.
    EXPECT_EQ(outputPathFor("//server/share", "//host/in/x\\y.pdf"), "//server/share/x\\y.pdf")
        << "a backslash is part of a POSIX file name";
    // A third argument replaces the input's name with the given one.
    EXPECT_EQ(outputPathFor("/out", "/in/scan.pdf", "scan (2).pdf"), "/out/scan (2).pdf");
#endif
}

// -n gives the result another name in the output folder; the input stays as it was.
TEST(CommandLine, AResultTakesTheNameGiven)
{
    const auto command = parseCommandLine(
        {"-f", "in/scan.pdf", "-r", "all:90", "-o", "out", "-n", "scan (2).pdf", "rotate"});
    EXPECT_EQ(command.options.outputName, "scan (2).pdf");
    const TempDir folder;
    const fs::path input = folder / "scan.pdf";
    fs::copy_file(corpusDir() / "minimal.pdf", input);
    // The helper puts the extra arguments before -f. The output folder is the input's own folder,
    // so the result lands beside the input under the new name.
    const auto run = runTool(utf8Of(input), "90", utf8Of(folder.path()), {"-n", "scan (2).pdf"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The input keeps its original bytes, so the rotation went only into the named result.
    EXPECT_EQ(readBytes(input), readBytes(corpusDir() / "minimal.pdf"));
    EXPECT_EQ(pageRotations(folder / "scan (2).pdf"), std::vector<int>{90});
}

TEST(CommandLine, MessagesStayOnOneLine)
{
    // The literal is split so that "d" is not read as more hex digits of \x7f. Control bytes
    // become visible escapes, while the UTF-8 bytes of a non-ASCII letter pass unchanged.
    EXPECT_EQ(oneLine("a\nb\r\tc\x01\x7f"
                      "d\xc3\xa9"),
              "a\\nb\\r\\tc\\x01\\x7fd\xc3\xa9");
    std::ostringstream out, err;
    // The newline inside the -f value must reach stderr escaped, so the forged "error:" text stays
    // on the same line.
    EXPECT_EQ(console::runTool({"-f", "/nonexistent/evil\nerror: forged.pdf", "-r", "all:90", "-o",
                                "/tmp", "rotate"},
                               out, err),
              2);
    EXPECT_EQ(lineCount(err.str()), 1) << err.str();
}

} // namespace
} // namespace orbivane::console::testing
