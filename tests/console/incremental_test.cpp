// The update path: which files get an incremental update, that it reads back as a
// valid PDF with the original bytes untouched, and when the tool rewrites instead.
#include "consoletest.h"

#include "console/incrementalupdate.h"
#include "console/rotatejob.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <gtest/gtest.h>

namespace orbivane::console::testing {
namespace {

// Runs a RotateJob in-process on the input, writing into the folder, created if needed, with the
// asked-for method; the result tells which method was actually used.
RotateResult rotate(const fs::path &input, int degrees, const fs::path &folder, WriteMethod method)
{
    fs::create_directories(folder);
    return RotateJob({input.string(), degrees, folder.string(), method}).run();
}

// True when the qpdf command-line checker exits 0 on the file.
bool qpdfChecksClean(const fs::path &pdf)
{
    return runProgram({"qpdf", "--check", pdf.string()}).exitCode == 0;
}

TEST(IncrementalUpdate, ChainsOntoEveryKindOfFileEnding)
{
    TempDir work;
    // The base file that the three odd endings below are built from.
    const std::string minimal = readBytes(corpusDir() / "minimal.pdf");
    // Files that end in ways a writer of updates must handle.
    writeBytes(work / "garbage-after-eof.pdf", minimal + "\x00\xff junk without a line end");
    // Differs from the file above in length only: 2000 bytes of 'x' push the file's end markers
    // much further from its end.
    writeBytes(work / "much-garbage-after-eof.pdf", minimal + std::string(2000, 'x'));
    // Drops every trailing CR and LF; e.g. a file ending in "\r\n" loses both bytes, since
    // find_last_not_of + 1 is the length to keep.
    writeBytes(work / "no-final-eol.pdf", minimal.substr(0, minimal.find_last_not_of("\r\n") + 1));
    // Files that already carry an update of ours: one after a table, one after a stream.
    for (const std::string name : {"to-rotate.pdf", "c-object-streams.pdf"}) {
        // The first rotation is forced incremental and must come out incremental, or these inputs
        // would not carry an update.
        ASSERT_EQ(rotate(corpusDir() / name, 90, work / "first", WriteMethod::incremental).written,
                  WriteMethod::incremental);
        // Moved out of first/ under a new name, so the same folder serves the second file and the
        // result becomes an input of the cases below.
        fs::rename(work / "first" / name, work / ("updated-" + name));
    }

    struct Case
    {
        std::string file;
        WriteMethod written;
        ExitCode code;
    };
    // Each input with the method that must be written and the exit code that must come back, for
    // both methods tried below.
    const std::vector<Case> cases{
        {"garbage-after-eof.pdf", WriteMethod::incremental, ExitCode::rotated},
        {"no-final-eol.pdf", WriteMethod::incremental, ExitCode::rotated},
        {"updated-to-rotate.pdf", WriteMethod::incremental, ExitCode::rotated},
        {"updated-c-object-streams.pdf", WriteMethod::incremental, ExitCode::rotated},
        // startxref is out of reach: qpdf has to rebuild the table, so no update.
        {"much-garbage-after-eof.pdf", WriteMethod::fullRewrite, ExitCode::rotatedWithWarnings},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const fs::path input = work / c.file;
        const auto rotations = pageRotations(input);
        ASSERT_TRUE(rotations.has_value());
        // Automatic and forced incremental must agree: for the readable endings both update, and
        // for the unreachable startxref even a forced update falls back to a rewrite.
        for (const auto method : {WriteMethod::automatic, WriteMethod::incremental}) {
            // Separate folders, so the automatic and the forced results do not replace each other.
            const fs::path out = work / (method == WriteMethod::automatic ? "auto" : "forced");
            const auto result = rotate(input, 270, out, method);
            EXPECT_EQ(result.code, c.code) << result.message;
            EXPECT_EQ(result.written, c.written);
            // The second rotation adds 270 to whatever each page already had.
            EXPECT_EQ(pageRotations(out / c.file, true), turned(*rotations, 270));
            EXPECT_TRUE(qpdfChecksClean(out / c.file));
            // An update only appends, so the result must start with the input's exact bytes.
            if (c.written == WriteMethod::incremental) {
                const std::string before = readBytes(input);
                EXPECT_EQ(readBytes(out / c.file).substr(0, before.size()), before);
            }
        }
    }
}

// Three thousand pages that share one content stream, their dictionaries packed in
// object streams: a small file whose update would be mostly page dictionaries.
void writeManyEmptyPages(const fs::path &path)
{
    QPDF pdf;
    pdf.emptyPDF();
    // One content stream shared by every page keeps the content tiny next to the 3000 page
    // dictionaries.
    auto contents = QPDFObjectHandle::newStream(&pdf, "0 0 1 rg 10 10 50 20 re f\n");
    for (int i = 0; i < 3000; ++i) {
        // Each page is a new indirect object; addPage with false appends it after the pages
        // already there.
        auto page = pdf.makeIndirectObject(
            QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 200 100] >>"));
        page.replaceKey("/Contents", contents);
        pdf.addPage(page, false);
    }
    const std::string fileName = utf8Of(path);
    QPDFWriter writer(pdf, fileName.c_str());
    // qpdf_o_generate packs objects into object streams, where the page dictionaries are
    // compressed.
    writer.setObjectStreamMode(qpdf_o_generate);
    writer.write();
}

TEST(IncrementalUpdate, SizeRulePrefersTheSmallerFile)
{
    TempDir work;
    const fs::path many = work / "many.pdf";
    writeManyEmptyPages(many);

    // The same file and the same turn under two methods, each into its own folder.
    const auto automatic = rotate(many, 90, work / "auto", WriteMethod::automatic);
    const auto forced = rotate(many, 90, work / "forced", WriteMethod::incremental);
    ASSERT_EQ(automatic.code, ExitCode::rotated) << automatic.message;
    ASSERT_EQ(forced.code, ExitCode::rotated) << forced.message;
    // Automatic picks the rewrite here, and the size comparison below confirms that the rewrite is
    // the smaller file.
    EXPECT_EQ(automatic.written, WriteMethod::fullRewrite);
    EXPECT_EQ(forced.written, WriteMethod::incremental);
    EXPECT_LT(fs::file_size(work / "auto" / "many.pdf"),
              fs::file_size(work / "forced" / "many.pdf"));
    // Both ways every one of the 3000 pages ends at 90.
    EXPECT_EQ(pageRotations(work / "auto" / "many.pdf", true), std::vector<int>(3000, 90));
    EXPECT_EQ(pageRotations(work / "forced" / "many.pdf", true), std::vector<int>(3000, 90));

    // An ordinary file is updated: its content outweighs its page dictionaries.
    EXPECT_EQ(rotate(corpusDir() / "to-rotate.pdf", 90, work / "ordinary", WriteMethod::automatic)
                  .written,
              WriteMethod::incremental);
}

// An owner-password-only file (opens without a password). `pageString`, when set,
// is stored in the page dictionary, where an update would have to encrypt it.
void writeEncrypted(const fs::path &path, const std::string &pageString)
{
    QPDF pdf;
    pdf.emptyPDF();
    auto page = pdf.makeIndirectObject(
        QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 200 100] >>"));
    page.replaceKey("/Contents", QPDFObjectHandle::newStream(&pdf, "0 0 1 rg 10 10 50 20 re f\n"));
    // An empty pageString adds no /Note, so the page dictionary holds no string at all.
    if (!pageString.empty())
        page.replaceKey("/Note", QPDFObjectHandle::newString(pageString));
    pdf.addPage(page, false);
    // An Info dictionary with a title, a string outside the page, so the test can check that
    // strings the rotation does not touch still decrypt.
    auto info = pdf.makeIndirectObject(QPDFObjectHandle::parse("<< >>"));
    info.replaceKey("/Title", QPDFObjectHandle::newString("Quarterly figures"));
    pdf.getTrailer().replaceKey("/Info", info);
    const std::string fileName = utf8Of(path);
    QPDFWriter writer(pdf, fileName.c_str());
    // The empty first argument is the user password, which is why the file opens without one.
    writer.setR6EncryptionParameters("", "owner secret", true, true, true, true, true, false,
                                     qpdf_r3p_full, true);
    writer.write();
}

TEST(IncrementalUpdate, EncryptedFilesStayEncryptedAndReadable)
{
    struct Case
    {
        std::string pageString;
        WriteMethod written;
    };
    // Without a page string the update is written; with one, the forced incremental run falls back
    // to a full rewrite.
    for (const Case &c : std::vector<Case>{{"", WriteMethod::incremental},
                                           {"private remark", WriteMethod::fullRewrite}}) {
        SCOPED_TRACE(c.pageString);
        TempDir work;
        const fs::path input = work / "locked.pdf";
        writeEncrypted(input, c.pageString);
        // A turn of -90 on a page built without /Rotate must end up stored as 270.
        const auto result = rotate(input, -90, work / "out", WriteMethod::incremental);
        ASSERT_EQ(result.code, ExitCode::rotated) << result.message;
        EXPECT_EQ(result.written, c.written);

        QPDF output;
        const std::string fileName = utf8Of(work / "out" / "locked.pdf");
        // Opened without a password, which works because the user password is empty.
        output.processFile(fileName.c_str());
        // Either way of writing must keep the file encrypted.
        EXPECT_TRUE(output.isEncrypted());
        // The title still reads back as it was written, so the unchanged strings decrypt.
        EXPECT_EQ(output.getTrailer().getKey("/Info").getKey("/Title").getUTF8Value(),
                  "Quarterly figures");
        auto page = output.getAllPages().at(0);
        EXPECT_EQ(page.getKey("/Rotate").getIntValue(), 270);
        if (!c.pageString.empty()) {
            // The page string survives the rewrite and still decrypts.
            EXPECT_EQ(page.getKey("/Note").getUTF8Value(), c.pageString);
        }
        // qpdf found nothing to warn about while reading the result.
        EXPECT_FALSE(output.anyWarnings());
    }
}

} // namespace
} // namespace orbivane::console::testing
