// Restoring the original: after rotations by update, restore gives back the bytes of
// each earlier state exactly, one rotation at a time; anything that is not our last
// update, untouched, is refused with nothing written.
#include "consoletest.h"

#include <gtest/gtest.h>

namespace orbivane::console::testing {
namespace {

ProgramRun tool(const std::vector<std::string> &arguments)
{
    std::vector<std::string> argv{startScript()};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return runProgram(argv);
}

ProgramRun restore(const fs::path &input, const fs::path &folder)
{
    return tool({"-f", input.string(), "-o", folder.string(), "restore"});
}

// Two rotations and two restores walk back to the original, byte for byte: plain,
// signed, encrypted (AES-128 and AES-256), linearized, object streams.
TEST(Restore, WalksBackEveryRotationByteForByte)
{
    for (const std::string name :
         {"to-rotate.pdf", "digitally-signed.pdf", "V4-aes.pdf", "enc-XI-R6,V5,O=master.pdf",
          "lin-special.pdf", "c-object-streams.pdf"}) {
        SCOPED_TRACE(name);
        TempDir work;
        const std::string original = readBytes(corpusDir() / name);
        for (const std::string step : {"once", "twice", "back1", "back2"})
            fs::create_directory(work / step);
        ASSERT_EQ(tool({"-f", (corpusDir() / name).string(), "-r", "all:90", "-o",
                        (work / "once").string(), "rotate"})
                      .exitCode,
                  0);
        ASSERT_EQ(tool({"-f", (work / "once" / name).string(), "-r", "odd:180,1:-90", "-o",
                        (work / "twice").string(), "rotate"})
                      .exitCode,
                  0);

        // The check says so, and writes nothing.
        const auto check = tool({"-f", (work / "twice" / name).string(), "restore", "--check"});
        EXPECT_EQ(check.exitCode, 0) << check.err;
        EXPECT_TRUE(check.err.empty()) << check.err;

        auto run = restore(work / "twice" / name, work / "back1");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(run.err.empty()) << run.err;
        EXPECT_TRUE(readBytes(work / "back1" / name) == readBytes(work / "once" / name));
        run = restore(work / "back1" / name, work / "back2");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(readBytes(work / "back2" / name) == original);

        // In place, as the window does it: the file itself is replaced.
        fs::copy_file(work / "once" / name, work / "inplace.pdf");
        ASSERT_EQ(restore(work / "inplace.pdf", work.path()).exitCode, 0);
        EXPECT_TRUE(readBytes(work / "inplace.pdf") == original);
    }
}

TEST(Restore, RefusesAnythingButOurLastUpdateAndWritesNothing)
{
    TempDir work;
    fs::create_directory(work / "rotated");
    fs::create_directory(work / "rewritten");
    const fs::path source = corpusDir() / "to-rotate.pdf";
    ASSERT_EQ(
        tool({"-f", source.string(), "-r", "all:90", "-o", (work / "rotated").string(), "rotate"})
            .exitCode,
        0);
    ASSERT_EQ(tool({"--write-method=rewrite", "-f", (work / "rotated" / "to-rotate.pdf").string(),
                    "-r", "all:90", "-o", (work / "rewritten").string(), "rotate"})
                  .exitCode,
              0);
    const std::string rotated = readBytes(work / "rotated" / "to-rotate.pdf");
    const std::string original = readBytes(source);

    // A byte of the original part changed after the rotation (inside a comment-free
    // stretch of white space would be invisible to readers, and still must count).
    std::string changed = rotated;
    changed[original.size() / 2] = static_cast<char>(changed[original.size() / 2] ^ 1);
    // Another program appended an update after ours, carrying our trailer's entries on
    // as some writers do, our record included.
    const auto trailer = rotated.rfind("trailer");
    const auto trailerEnd = rotated.find(">>\nstartxref", trailer);
    const std::string ourTrailer = rotated.substr(trailer + 8, trailerEnd - trailer - 8);
    const auto ourXref = rotated.substr(rotated.rfind("startxref") + 10);
    const std::string foreign = rotated + "xref\n0 1\n0000000000 65535 f\r\ntrailer\n" + ourTrailer
                                + " /Prev " + ourXref.substr(0, ourXref.find('\n'))
                                + " >>\nstartxref\n" + std::to_string(rotated.size()) + "\n%%EOF\n";

    struct Case
    {
        std::string name;
        std::string bytes;
        std::string says;
        // The check reads only the end of the file; a change in front of it shows
        // only to the restore itself.
        bool checkPasses = false;
    };
    const std::vector<Case> cases{
        {"never rotated", original, "its last update is not a rotation by this program"},
        {"rewritten", readBytes(work / "rewritten" / "to-rotate.pdf"),
         "its last update is not a rotation"},
        {"changed since", changed, "has changed since", true},
        {"foreign update after ours", foreign, "another program has changed it since"},
        {"not a PDF", "just text\n", "does not end the way a PDF file does"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TempDir folder;
        writeBytes(folder / "in.pdf", c.bytes);
        fs::create_directory(folder / "out");
        const auto run = restore(folder / "in.pdf", folder / "out");
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(lineCount(run.err), 1) << run.err;
        EXPECT_NE(run.err.find("this file cannot be restored: "), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_TRUE(folderEntries(folder / "out").empty());
        EXPECT_EQ(readBytes(folder / "in.pdf"), c.bytes);

        const auto check = tool({"-f", (folder / "in.pdf").string(), "restore", "--check"});
        EXPECT_EQ(check.exitCode, c.checkPasses ? 0 : 2) << check.err;
        if (!c.checkPasses) {
            EXPECT_NE(check.err.find(c.says), std::string::npos) << check.err;
        }
        EXPECT_EQ(folderEntries(folder.path()), (std::vector<std::string>{"in.pdf", "out"}));
    }
    // restore takes no angle; its check takes no output folder, and goes with nothing else.
    const std::string rotatedPath = (work / "rotated" / "to-rotate.pdf").string();
    for (const std::vector<std::string> &wrong : std::vector<std::vector<std::string>>{
             {"-f", rotatedPath, "-r", "all:90", "-o", work.path().string(), "restore"},
             {"-f", rotatedPath, "-o", work.path().string(), "restore", "--check"},
             {"-f", rotatedPath, "-r", "all:90", "-o", work.path().string(), "rotate", "--check"},
             {"-f", rotatedPath, "restore"}}) {
        const auto run = tool(wrong);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find("usage error: "), std::string::npos) << run.err;
    }
}

} // namespace
} // namespace orbivane::console::testing
