// Restoring the original: after rotations by update, restore gives back the bytes of
// each earlier state exactly, one rotation at a time; anything that is not our last
// update, untouched, is refused with nothing written.
#include "consoletest.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFCryptoProvider.hh>
#include <qpdf/QPDFWriter.hh>
#include <qpdf/QUtil.hh>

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

ProgramRun check(const fs::path &input)
{
    return tool({"-f", input.string(), "restore", "--check"});
}

// Files rotated twice by an earlier version, which wrote the record without the
// update's own length and hash.
fs::path earlierVersionDir()
{
    return corpusDir().parent_path() / "restore-records";
}

std::string sha256Hex(std::string_view bytes)
{
    auto hash = QPDFCryptoProvider::getImpl();
    hash->SHA2_init(256);
    hash->SHA2_update(reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size());
    hash->SHA2_finalize();
    return QUtil::hex_encode(hash->SHA2_digest());
}

// `bytes` with `entry` put into its last trailer dictionary, just before its end.
std::string withTrailerEntry(std::string bytes, const std::string &entry)
{
    const auto end = bytes.rfind(">>", bytes.rfind("startxref"));
    return bytes.insert(end, entry + " ");
}

// A record as earlier versions wrote it, by hand: the first `length` bytes, hashed.
std::string earlierRecordFor(const std::string &bytes, std::size_t length)
{
    return " /OrbivaneRestore << /Length " + std::to_string(length) + " /SHA256 <"
           + sha256Hex(std::string_view(bytes).substr(0, length)) + "> >>";
}

// A file never rotated, with a record by hand that also covers the "update" after
// `length` (everything from there to the end), its hashes right: it passes as an
// update of ours, and only the original it names can show it is not.
std::string forgedCoveringRecord(const std::string &bytes, std::size_t length)
{
    const std::string head = " /OrbivaneRestore << /Length " + std::to_string(length) + " /SHA256 <"
                             + sha256Hex(std::string_view(bytes).substr(0, length))
                             + "> /UpdateLength ";
    const std::string zeros(64, '0');
    std::string forged;
    for (std::size_t total = bytes.size() - length;;) {
        forged = withTrailerEntry(bytes, head + std::to_string(total) + " /UpdateSHA256 <" + zeros
                                             + "> >>");
        if (forged.size() - length == total)
            break;
        total = forged.size() - length;
    }
    const auto digits = forged.rfind(zeros);
    forged.replace(digits, 64, sha256Hex(std::string_view(forged).substr(length)));
    return forged;
}

// `bytes` with the last /Rotate of the update after `length` changed in place, the
// offsets kept: 90 becomes "0 ", 180 and 270 become "90 ".
std::string withRotateEdited(std::string bytes, std::size_t length)
{
    for (auto at = bytes.rfind("/Rotate "); at != std::string::npos && at > length;
         at = bytes.rfind("/Rotate ", at - 1)) {
        const std::size_t value = at + 8;
        if (bytes.compare(value, 2, "90") == 0)
            return bytes.replace(value, 2, "0 ");
        if (bytes.compare(value, 3, "180") == 0 || bytes.compare(value, 3, "270") == 0)
            return bytes.replace(value, 3, "90 ");
    }
    ADD_FAILURE() << "no /Rotate to edit";
    return bytes;
}

// `bytes` with the first digit after the last `key` of the update after `length`
// changed: still a number where one stands, one no rotation writes.
std::string withValueChanged(std::string bytes, std::size_t length, const std::string &key)
{
    const auto at = bytes.rfind(key);
    EXPECT_GT(at, length);
    const auto digit = bytes.find_first_of("0123456789", at);
    bytes[digit] = bytes[digit] == '3' ? '2' : '3';
    return bytes;
}

// `bytes` with a second record put into the dictionary of its last one, in front of
// it, where a reader takes the last of two keys alike.
std::string withSecondRecord(std::string bytes)
{
    const auto record = bytes.rfind(" /OrbivaneRestore");
    return bytes.insert(record, earlierRecordFor(bytes, 9));
}

std::size_t recordedLength(const std::string &bytes)
{
    const auto at = bytes.rfind("/OrbivaneRestore << /Length ");
    return std::stoul(bytes.substr(at + 28));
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

// Files rotated by an earlier version keep their meaning: their updates, rebuilt from
// the bytes in front of them, are found as written, one rotation at a time, also
// under a rotation of this version.
TEST(Restore, WalksBackRotationsOfAnEarlierVersion)
{
    for (const auto &[name, original] : std::vector<std::pair<std::string, std::string>>{
             {"table-twice-rotated.pdf", "to-rotate.pdf"},
             {"stream-twice-rotated.pdf", "c-object-streams.pdf"}}) {
        SCOPED_TRACE(name);
        TempDir work;
        for (const std::string step : {"thrice", "back1", "back2", "back3"})
            fs::create_directory(work / step);
        const std::string twice = readBytes(earlierVersionDir() / name);
        EXPECT_EQ(check(earlierVersionDir() / name).exitCode, 0);
        ASSERT_EQ(tool({"-f", (earlierVersionDir() / name).string(), "-r", "all:90", "-o",
                        (work / "thrice").string(), "rotate"})
                      .exitCode,
                  0);

        auto run = restore(work / "thrice" / name, work / "back1");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(readBytes(work / "back1" / name) == twice);
        run = restore(work / "back1" / name, work / "back2");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(readBytes(work / "back2" / name), twice.substr(0, recordedLength(twice)));
        run = restore(work / "back2" / name, work / "back3");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(readBytes(work / "back3" / name) == readBytes(corpusDir() / original));
    }
}

// Pages whose dictionaries are large (each carries a long direct string), so that a
// rotation of every page makes an update of over 64 MiB.
void writeLargePageDictionaries(const fs::path &path)
{
    QPDF pdf;
    pdf.emptyPDF();
    auto contents = QPDFObjectHandle::newStream(&pdf, "0 0 1 rg 10 10 50 20 re f\n");
    const std::string note(64 * 1024, 'n');
    for (int i = 0; i < 1050; ++i) {
        auto page = pdf.makeIndirectObject(
            QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 200 100] >>"));
        page.replaceKey("/Contents", contents);
        page.replaceKey("/Note", QPDFObjectHandle::newString(note));
        pdf.addPage(page, false);
    }
    const std::string fileName = utf8Of(path);
    QPDFWriter writer(pdf, fileName.c_str());
    writer.write();
}

// Whatever the size of the update, a rotation the tool made is one it can give back.
TEST(Restore, GivesBackARotationWithAnUpdateOfAnySize)
{
    TempDir work;
    fs::create_directory(work / "rotated");
    fs::create_directory(work / "back");
    writeLargePageDictionaries(work / "large.pdf");
    ASSERT_EQ(tool({"--write-method=incremental", "-f", (work / "large.pdf").string(), "-r",
                    "all:90", "-o", (work / "rotated").string(), "rotate"})
                  .exitCode,
              0);
    const auto original = fs::file_size(work / "large.pdf");
    ASSERT_GT(fs::file_size(work / "rotated" / "large.pdf") - original, std::uintmax_t{64} << 20);

    const auto checked = check(work / "rotated" / "large.pdf");
    EXPECT_EQ(checked.exitCode, 0) << checked.err;
    const auto run = restore(work / "rotated" / "large.pdf", work / "back");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(readBytes(work / "back" / "large.pdf") == readBytes(work / "large.pdf"));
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

    // Our update, edited in place after it was written; and the same for an update
    // written by an earlier version (its record covers only the bytes in front).
    const std::string earlier = readBytes(earlierVersionDir() / "table-twice-rotated.pdf");
    const std::string earlierStream = readBytes(earlierVersionDir() / "stream-twice-rotated.pdf");
    // Records written by hand into a file never rotated.
    const auto beforeXref = static_cast<std::size_t>(
        std::stoul(original.substr(original.rfind("startxref") + 10)));

    struct Case
    {
        std::string name;
        std::string bytes;
        std::string says;
        // The check reads only the end of the file; a change in front of it, or an
        // original that does not read, shows only to the restore itself.
        bool checkPasses = false;
    };
    const std::vector<Case> cases{
        {"never rotated", original, "its last update is not a rotation by this program"},
        {"rewritten", readBytes(work / "rewritten" / "to-rotate.pdf"),
         "its last update is not a rotation"},
        {"changed since", changed, "has changed since", true},
        {"foreign update after ours", foreign, "another program has changed it since"},
        {"not a PDF", "just text\n", "does not end the way a PDF file does"},
        {"bytes appended after ours", rotated + "% a note\n",
         "another program has changed it since"},
        {"/Rotate edited in ours", withRotateEdited(rotated, original.size()),
         "another program has changed it since"},
        {"second record in ours", withSecondRecord(rotated),
         "another program has changed it since"},
        {"bytes appended after an earlier version's", earlier + "% a note\n",
         "another program has changed it since"},
        {"/Rotate edited in an earlier version's",
         withRotateEdited(earlier, recordedLength(earlier)),
         "another program has changed it since"},
        {"/Rotate edited in an earlier version's stream",
         withRotateEdited(earlierStream, recordedLength(earlierStream)),
         "another program has changed it since"},
        {"/Rotate set to no right angle in an earlier version's",
         withValueChanged(earlier, recordedLength(earlier), "/Rotate "),
         "another program has changed it since"},
        {"/Parent pointed elsewhere in an earlier version's",
         withValueChanged(earlier, recordedLength(earlier), "/Parent "),
         "another program has changed it since"},
        {"second record in an earlier version's", withSecondRecord(earlier),
         "another program has changed it since"},
        {"earlier record by hand, 9 bytes",
         withTrailerEntry(original, earlierRecordFor(original, 9)), "record of the original"},
        {"earlier record by hand, up to the xref",
         withTrailerEntry(original, earlierRecordFor(original, beforeXref)),
         "record of the original"},
        {"covering record by hand, 9 bytes", forgedCoveringRecord(original, 9),
         "the original it holds failed its check", true},
        {"covering record by hand, up to the xref", forgedCoveringRecord(original, beforeXref),
         "the original it holds failed its check", true},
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
