// A rotated file is a good file or nothing is written: every output is read back
// before it takes the target's name, encrypted files keep a key that readers can
// derive, a page that cannot be rotated fails the whole file, and a page tree whose
// /Parent links disagree with its /Kids reads the same in qpdf, poppler and mupdf.
#include "consoletest.h"

#include "console/inputfile.h"
#include "console/outputcheck.h"
#include "console/rotatejob.h"

#include <cstring>

#include <qpdf/Pl_Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <gtest/gtest.h>

namespace orbivane::console::testing {
namespace {

fs::path regressionsDir()
{
    return corpusDir().parent_path() / "regressions";
}

RotateResult rotate(const fs::path &input, int degrees, const fs::path &folder, WriteMethod method)
{
    fs::create_directories(folder);
    return RotateJob({input.string(), degrees, folder.string(), method}).run();
}

std::string replacedOnce(std::string bytes, const std::string &from, const std::string &to)
{
    const auto at = bytes.find(from);
    if (at == std::string::npos)
        throw std::runtime_error("fixture text not found: " + from);
    return bytes.replace(at, from.size(), to);
}

OutputCheck checked(const std::string &bytes, const std::vector<int> &rotations)
{
    TempDir work;
    writeBytes(work / "candidate.pdf", bytes);
    const InputFile candidate(utf8Of(work / "candidate.pdf"));
    return checkOutput(candidate.reader("candidate"), rotations);
}

// The repro file written again with 128-bit RC4 (/V 2, /R 3) and /Length 128, which
// the cases below bend.
std::string rc4Encrypted()
{
    QPDF source;
    const std::string fileName = utf8Of(regressionsDir() / "enc-V4-aes-no-Length.pdf");
    source.processFile(fileName.c_str());
    QPDFWriter writer(source);
    writer.setOutputMemory();
    writer.setStaticID(true);
    writer.setR3EncryptionParametersInsecure("", "owner", true, true, true, true, true, true,
                                             qpdf_r3p_full);
    writer.write();
    auto buffer = writer.getBufferSharedPointer();
    return std::string(reinterpret_cast<const char *>(buffer->getBuffer()), buffer->getSize());
}

// `pdf` with one byte changed inside page 1's content stream: encrypted, that content
// no longer decrypts to anything that inflates.
std::string withFirstContentGarbled(std::string pdf)
{
    QPDF reading;
    reading.processMemoryFile("garbled", pdf.data(), pdf.size());
    QPDFObjectHandle first = reading.getAllPages().at(0);
    const QPDFObjGen content = first.getKey("/Contents").getObjGen();
    const auto object = pdf.find("\n" + std::to_string(content.getObj()) + " 0 obj");
    const auto data = pdf.find("stream\n", object) + 7;
    pdf[data + 20] = static_cast<char>(pdf[data + 20] ^ 0x5a);
    return pdf;
}

// Every page's content, decoded, as libqpdf reads the file without a password; nullopt
// when the file does not open or some content does not decode.
std::optional<std::vector<std::string>> decodedContents(const fs::path &pdf)
{
    try {
        QPDF doc;
        doc.setSuppressWarnings(true);
        const std::string fileName = utf8Of(pdf);
        doc.processFile(fileName.c_str());
        std::vector<std::string> contents;
        for (auto page : doc.getAllPages()) {
            Pl_Buffer buffer("content");
            auto stream = page.getKey("/Contents");
            if (!stream.isStream() || !stream.pipeStreamData(&buffer, 0, qpdf_dl_generalized))
                return std::nullopt;
            auto data = buffer.getBufferSharedPointer();
            contents.emplace_back(reinterpret_cast<const char *>(data->getBuffer()),
                                  data->getSize());
        }
        if (doc.anyWarnings())
            return std::nullopt;
        return contents;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

TEST(OutputCheck, RefusesAnythingButTheExpectedResult)
{
    TempDir work;
    const auto result = rotate(corpusDir() / "to-rotate.pdf", 90, work / "out",
                               WriteMethod::incremental);
    ASSERT_EQ(result.written, WriteMethod::incremental);
    const std::string good = readBytes(work / "out" / "to-rotate.pdf");
    const auto rotations = pageRotations(work / "out" / "to-rotate.pdf", true);
    ASSERT_TRUE(rotations.has_value());

    const auto startxref = good.rfind("startxref");
    const auto digits = good.find_first_of("0123456789", startxref);
    const auto end = good.find_first_not_of("0123456789", digits);
    std::string wrongOffset = good;
    wrongOffset.replace(digits, end - digits,
                        std::to_string(std::stoll(good.substr(digits, end - digits)) - 20));
    std::vector<int> otherRotations = *rotations;
    otherRotations.back() = (otherRotations.back() + 90) % 360;

    // An RC4 file whose /Length names a 40-bit key while its data is under a 128-bit
    // one: what a writer that trusts a wrong /Length produces.
    const std::string rc4 = rc4Encrypted();
    const std::string wrongKeyLength = replacedOnce(rc4, "/Length 128", "/Length 40 ");
    const std::string garbled = withFirstContentGarbled(rc4);

    struct Case
    {
        std::string name;
        std::string bytes;
        std::vector<int> expected;
        bool passes;
        std::vector<std::size_t> undecodable;
    };
    const std::vector<Case> cases{
        {"as written", good, *rotations, true, {}},
        {"one page differs", good, otherRotations, false, {}},
        {"one page too many", good, std::vector<int>(rotations->size() + 1, 0), false, {}},
        {"startxref points elsewhere", wrongOffset, *rotations, false, {}},
        {"update cut short", good.substr(0, good.size() - 200), *rotations, false, {}},
        {"RC4 as written", rc4, std::vector<int>(30, 0), true, {}},
        {"encryption dictionary names another key",
         wrongKeyLength,
         std::vector<int>(30, 0),
         false,
         {}},
        {"encrypted content that does not decode", garbled, std::vector<int>(30, 0), false, {0}},
    };
    for (const Case &c : cases) {
        const OutputCheck check = checked(c.bytes, c.expected);
        EXPECT_EQ(check.passed(), c.passes) << c.name << ": " << check.problem;
        EXPECT_EQ(check.undecodable, c.undecodable) << c.name;
    }
}

// Encryption dictionaries whose /Length is missing or wrong, while readers derive the
// key length from /V and the crypt filters: whichever way the tool writes, the result
// opens without a password, its content decodes to the input's, and poppler reads
// it wherever it read the input.
TEST(Encryption, EveryWayOfWritingDescribesTheKeyInUse)
{
    const std::string aesNoLength = readBytes(regressionsDir() / "enc-V4-aes-no-Length.pdf");
    const std::string aesPadding = "/Filter /Standard             /O";
    const std::string rc4 = rc4Encrypted();
    const std::vector<std::pair<std::string, std::string>> inputs{
        {"aes-no-length", aesNoLength},
        {"aes-length-40",
         replacedOnce(aesNoLength, aesPadding, "/Filter /Standard /Length 40  /O")},
        {"aes-length-minus-1",
         replacedOnce(aesNoLength, aesPadding, "/Filter /Standard /Length -1  /O")},
        {"rc4-length-minus-1", replacedOnce(rc4, "/Length 128", "/Length -1 ")},
        {"rc4-no-length", replacedOnce(rc4, "/Length 128", "           ")},
        {"corpus", readBytes(corpusDir() / "bad-encryption-length.pdf")},
    };
    for (const auto &[name, bytes] : inputs) {
        for (const WriteMethod method : {WriteMethod::automatic, WriteMethod::fullRewrite}) {
            SCOPED_TRACE(name + (method == WriteMethod::automatic ? " automatic" : " rewrite"));
            TempDir work;
            const fs::path input = work / "in.pdf";
            writeBytes(input, bytes);
            const auto result = rotate(input, 90, work / "out", method);
            ASSERT_NE(result.code, ExitCode::failed) << result.message;
            const fs::path output = work / "out" / "in.pdf";

            const auto expected = decodedContents(input);
            ASSERT_TRUE(expected.has_value());
            EXPECT_EQ(decodedContents(output), expected);
            EXPECT_NE(runProgram({"qpdf", "--check", output.string()}).exitCode, 2);
            if (const auto before = popplerRotations(input)) {
                EXPECT_EQ(popplerRotations(output), turned(*before, 90));
            }
            if (method == WriteMethod::fullRewrite) {
                // A rewritten file states the key length outright, so every reader agrees.
                EXPECT_TRUE(popplerRotations(output).has_value());
                EXPECT_TRUE(mupdfReads(output));
            }
        }
    }
}

// A page-tree entry that is no page dictionary cannot carry /Rotate; a reader that
// counts it would show it unturned, so the file fails as a whole, naming the page.
TEST(PageTree, APageThatCannotBeRotatedFailsTheFile)
{
    const std::string streamKid = pdfOfObjects({
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] >>",
        "<< /Type /Page /Parent 2 0 R /Length 0 >>\nstream\n\nendstream",
    });
    const std::vector<std::tuple<std::string, std::string, std::string>> cases{
        {"fuzz-000014.pdf", readBytes(regressionsDir() / "fuzz-000014.pdf"), "page 5 "},
        {"stream-as-page.pdf", streamKid, "page 2 "},
    };
    for (const auto &[name, bytes, page] : cases) {
        for (const WriteMethod method : {WriteMethod::automatic, WriteMethod::fullRewrite}) {
            SCOPED_TRACE(name);
            TempDir work;
            writeBytes(work / name, bytes);
            const auto result = rotate(work / name, 90, work / "out", method);
            EXPECT_EQ(result.code, ExitCode::failed);
            EXPECT_NE(result.message.find(page + "cannot be rotated"), std::string::npos)
                << result.message;
            EXPECT_TRUE(folderEntries(work / "out").empty());
        }
    }
}

// Page 1's /Parent is a stray node with /Rotate 90, while the /Kids that reach it
// pass a node with /Rotate 270 (poppler inherits along the /Kids, mupdf along
// /Parent). The result takes the rotation the tree walk gives, mends /Parent, and
// every reader shows the same.
TEST(PageTree, MisplacedParentsReadTheSameEverywhere)
{
    const std::string content = std::string("<< /Length ")
                                + std::to_string(std::strlen(markedPageContent)) + " >>\nstream\n"
                                + markedPageContent + "\nendstream";
    const std::string catalog = "<< /Type /Catalog /Pages 2 0 R >>";
    const std::string stray = "<< /Type /Pages /Kids [] /Count 0 /Rotate 90 >>";
    const std::string secondPage =
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Contents 7 0 R >>";
    const std::vector<std::pair<std::string, std::vector<std::string>>> fixtures{
        {"page's parent",
         {catalog, "<< /Type /Pages /Kids [3 0 R 4 0 R] /Count 2 /Rotate 270 >>",
          "<< /Type /Page /Parent 5 0 R /MediaBox [0 0 200 100] /Contents 7 0 R >>", secondPage,
          stray, "<< >>", content}},
        {"intermediate node's parent",
         {catalog, "<< /Type /Pages /Kids [6 0 R 4 0 R] /Count 2 /Rotate 270 >>",
          "<< /Type /Page /Parent 6 0 R /MediaBox [0 0 200 100] /Contents 7 0 R >>", secondPage,
          stray, "<< /Type /Pages /Parent 5 0 R /Kids [3 0 R] /Count 1 >>", content}},
    };
    for (const auto &[name, objects] : fixtures) {
        TempDir work;
        const fs::path input = work / "tree.pdf";
        writeBytes(input, pdfOfObjects(objects));
        // The fixture really is read two ways.
        ASSERT_EQ(markedRotations(input, Renderer::poppler), (std::vector<int>{270, 270})) << name;
        ASSERT_EQ(markedRotations(input, Renderer::mupdf), (std::vector<int>{90, 270})) << name;
        for (const WriteMethod method : {WriteMethod::automatic, WriteMethod::fullRewrite}) {
            SCOPED_TRACE(name + (method == WriteMethod::automatic ? " automatic" : " rewrite"));
            const fs::path folder = work / (method == WriteMethod::automatic ? "auto" : "rewrite");
            const auto result = rotate(input, 90, folder, method);
            ASSERT_EQ(result.code, ExitCode::rotated) << result.message;
            const std::vector<int> expected{0, 0};
            EXPECT_EQ(pageRotations(folder / "tree.pdf", true), expected);
            EXPECT_EQ(markedRotations(folder / "tree.pdf", Renderer::poppler), expected);
            EXPECT_EQ(markedRotations(folder / "tree.pdf", Renderer::mupdf), expected);
        }
    }
}

// Content the input could not decode either is the input's damage: the file is
// rotated as before, and only content that the writing broke fails the check.
TEST(OutputCheck, ContentBrokenInTheInputIsNoReasonToRefuse)
{
    TempDir work;
    writeBytes(work / "garbled.pdf", withFirstContentGarbled(rc4Encrypted()));
    for (const WriteMethod method : {WriteMethod::automatic, WriteMethod::fullRewrite}) {
        SCOPED_TRACE(method == WriteMethod::automatic ? "automatic" : "rewrite");
        const fs::path folder = work / (method == WriteMethod::automatic ? "auto" : "rewrite");
        const auto result = rotate(work / "garbled.pdf", 90, folder, method);
        EXPECT_NE(result.code, ExitCode::failed) << result.message;
        EXPECT_EQ(pageRotations(folder / "garbled.pdf", true), std::vector<int>(30, 90));
    }
}

} // namespace
} // namespace orbivane::console::testing
