// "upright": a page with a text layer is turned so its text reads the right way up,
// and only when the reading is sure; everything else is left as it is and counted.
#include "consoletest.h"

#include "console/greypicture.h"
#include "console/rotatejob.h"
#include "console/scanorientation.h"
#include "console/uprightreport.h"
#include "rules/pagerules.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace orbivane::console::testing {
namespace {

// A line of `glyphs` letters drawn with the text matrix `tm` (its linear part; the
// offsets keep it on a 600 x 600 page), optionally under a `cm` and as invisible text.
std::string textLine(const std::string &tm, std::size_t glyphs, const std::string &cm = "",
                     bool invisible = false)
{
    return "q " + cm + " BT /F1 12 Tf " + (invisible ? "3 Tr " : "") + tm + " 300 300 Tm ("
           + std::string(glyphs, 'a') + ") Tj ET Q\n";
}

const std::string upright = "1 0 0 1";
const std::string ccw90 = "0 1 -1 0"; // baseline running up the page
const std::string turned180 = "-1 0 0 -1";
const std::string ccw270 = "0 -1 1 0";

struct PageCase
{
    std::string name;
    std::string content;
    std::string pageExtra; // e.g. "/Rotate 90"
    std::optional<int> expected; // the page's rotation afterwards; nullopt: left alone
};

TEST(Upright, TurnsPagesOnlyWhenTheTextSaysSoClearly)
{
    const std::string form =
        "<< /Type /XObject /Subtype /Form /BBox [0 0 600 600] /Matrix [0 1 -1 0 600 0]"
        " /Resources << /Font << /F1 3 0 R >> >> /Length ";
    const std::string formContent = textLine(upright, 40);
    const std::vector<PageCase> cases{
        {"upright text", textLine(upright, 40), "", 0},
        {"text running up", textLine(ccw90, 40), "", 90},
        {"text upside down", textLine(turned180, 40), "", 180},
        {"text running down", textLine(ccw270, 40), "", 270},
        {"turned by cm, not by Tm", textLine(upright, 40, "0 1 -1 0 600 0 cm"), "", 90},
        {"in a form XObject turned by its matrix", "q /X1 Do Q\n", "", 90},
        {"sideways page of upright text", textLine(upright, 40), "/Rotate 90", 0},
        {"invisible OCR text running up", textLine(ccw90, 40, "", true), "", 90},
        {"little text", textLine(ccw90, 12), "", std::nullopt},
        {"mixed directions", textLine(upright, 24) + textLine(ccw90, 16), "", std::nullopt},
        {"slightly skewed text", textLine("0.94 0.34 -0.34 0.94", 40), "", std::nullopt},
        {"no text at all", "0 0 1 rg 10 10 100 100 re f\n", "", std::nullopt},
        {"mostly one way", textLine(ccw90, 200) + textLine(upright, 5), "", 90},
    };

    // One page per case: catalog 1, pages 2, font 3, form 4, then page and content
    // objects in pairs.
    std::vector<std::string> objects{"<< /Type /Catalog /Pages 2 0 R >>", "",
                                     "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
                                     form + std::to_string(formContent.size()) + " >>\nstream\n"
                                         + formContent + "endstream"};
    std::string kids;
    for (const auto &c : cases) {
        const std::size_t page = objects.size() + 1;
        kids += std::to_string(page) + " 0 R ";
        objects.push_back(
            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 600 600] " + c.pageExtra
            + " /Resources << /Font << /F1 3 0 R >> /XObject << /X1 4 0 R >> >> /Contents "
            + std::to_string(page + 1) + " 0 R >>");
        objects.push_back("<< /Length " + std::to_string(c.content.size()) + " >>\nstream\n"
                          + c.content + "endstream");
    }
    objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(cases.size())
                 + " >>";

    TempDir work;
    writeBytes(work / "mixed.pdf", pdfOfObjects(objects));
    const auto before = pageRotations(work / "mixed.pdf", true);
    ASSERT_TRUE(before.has_value());
    std::size_t turned = 0, unjudged = 0;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const int was = (*before)[i] < 0 ? 0 : (*before)[i];
        unjudged += !cases[i].expected;
        turned += cases[i].expected && *cases[i].expected != was;
    }

    for (const std::string method : {"auto", "rewrite"}) {
        SCOPED_TRACE(method);
        const fs::path out = work / method;
        fs::create_directory(out);
        const auto run = runProgram({startScript(), "--write-method=" + method, "-f",
                                     (work / "mixed.pdf").string(), "-r", "all:upright", "-o",
                                     out.string(), "rotate"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
#ifdef _WIN32
        // This build reads no scans, and says so.
        const std::string why = "; this build cannot read scans";
        const std::string whyJson = ",\"reason\":\"this build cannot read scans\"";
#else
        const std::string why, whyJson;
#endif
        std::string outputJson; // the path as a JSON string holds it
        for (const char c : (out / "mixed.pdf").string())
            outputJson += c == '\\' ? std::string("\\\\") : std::string(1, c);
        std::string expectedLine = "upright: " + (work / "mixed.pdf").string();
        expectedLine += ": " + std::to_string(turned) + " pages turned, ";
        expectedLine += std::to_string(unjudged) + " pages could not be judged (pages 9-12";
        expectedLine += why;
        expectedLine += ")\n";
        EXPECT_EQ(run.err, expectedLine);
        std::string expectedJson = "{\"orbivane\":1,\"turned\":" + std::to_string(turned);
        expectedJson += ",\"unjudged\":\"9-12\"";
        expectedJson += whyJson;
        expectedJson += ",\"output\":\"";
        expectedJson += outputJson;
        expectedJson += "\"}\n";
        EXPECT_EQ(run.out, expectedJson);
        const auto after = pageRotations(out / "mixed.pdf", true);
        ASSERT_TRUE(after.has_value());
        for (std::size_t i = 0; i < cases.size(); ++i)
            EXPECT_EQ((*after)[i], cases[i].expected.value_or((*before)[i])) << cases[i].name;
    }
}

TEST(Upright, IsOneMoreAngleOfTheRules)
{
    EXPECT_EQ(parsePageRules("all:upright"),
              (std::vector<PageRule>{{PageRule::Pages::all, 1, 0, uprightAngle}}));
    EXPECT_EQ(pageRulesText(parsePageRules("odd:upright,2:90")), "odd:upright,2:90");
    EXPECT_THROW(parsePageRules("all:-upright"), RuleError);
}

} // namespace
} // namespace orbivane::console::testing

namespace orbivane::console::testing {
namespace {

// A page of text drawn by ImageMagick, as a scanner would give it: a greyscale JPEG.
std::string scannedJpeg(const fs::path &folder, const std::string &name, const std::string &drawing)
{
    const fs::path jpeg = folder / (name + ".jpg");
    const auto run = runProgram(
        {"sh", "-c",
         "convert -size 850x1100 xc:white " + drawing + " -colorspace Gray -quality 70 \"$0\"",
         jpeg.string()});
    if (run.exitCode != 0)
        throw std::runtime_error("convert failed: " + run.err);
    return readBytes(jpeg);
}

struct Scan
{
    std::string name;
    std::string drawing;
    std::optional<int> expected; // the turn that sets it upright; nullopt: not judged
    bool wide() const { return name == "turned-90" || name == "turned-270"; }
};

// Text turned each way, a blank page and a photograph-like page of noise.
std::vector<Scan> scanKinds()
{
    std::string text;
    const std::vector<std::string> words{"invoice", "total",  "amount",  "payment",  "received",
                                         "thank",   "you",    "order",   "attached", "statement",
                                         "account", "number", "customer"};
    for (int line = 0; line < 24; ++line) {
        for (int word = 0; word < 7; ++word)
            text += words[static_cast<std::size_t>(line * 7 + word * 3) % words.size()] + " ";
        text += "\n";
    }
    const std::string writing =
        "-font Liberation-Serif -pointsize 20 -fill black -annotate +70+100 '" + text + "'";
    return {
        {"upright", writing, 0},
        {"turned-90", writing + " -rotate 90", 270},
        {"turned-180", writing + " -rotate 180", 180},
        {"turned-270", writing + " -rotate 270", 90},
        {"blank", "", std::nullopt},
        {"noise", "+noise Random -blur 0x1", std::nullopt},
    };
}

// A PDF of `scans`, one letter-size page each, written to folder/scans.pdf.
fs::path scansPdf(const fs::path &folder, const std::vector<Scan> &scans)
{
    std::vector<std::string> objects{"<< /Type /Catalog /Pages 2 0 R >>", ""};
    std::string kids;
    for (const auto &scan : scans) {
        const std::string jpeg = scannedJpeg(folder, scan.name, scan.drawing);
        const bool wide = scan.wide();
        const std::string size = wide ? "1100 850" : "850 1100";
        const std::size_t page = objects.size() + 1;
        kids += std::to_string(page) + " 0 R ";
        const std::string drawing = "q " + std::string(wide ? "792 0 0 612" : "612 0 0 792")
                                    + " 0 0 cm /Im1 Do Q\n";
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 "
                          + std::string(wide ? "792 612" : "612 792")
                          + "] /Resources << /XObject << /Im1 " + std::to_string(page + 2)
                          + " 0 R >> >> /Contents " + std::to_string(page + 1) + " 0 R >>");
        objects.push_back("<< /Length " + std::to_string(drawing.size()) + " >>\nstream\n" + drawing
                          + "endstream");
        objects.push_back(
            "<< /Type /XObject /Subtype /Image /Width " + size.substr(0, size.find(' '))
            + " /Height " + size.substr(size.find(' ') + 1)
            + " /ColorSpace /DeviceGray /BitsPerComponent 8 /Filter /DCTDecode /Length "
            + std::to_string(jpeg.size()) + " >>\nstream\n" + jpeg + "\nendstream");
    }
    objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(scans.size())
                 + " >>";
    writeBytes(folder / "scans.pdf", pdfOfObjects(objects));
    return folder / "scans.pdf";
}

// Scanned pages without a text layer: text turned any way is set upright, a blank page
// and a photograph-like page of noise are left alone and named.
TEST(Upright, ScansAreJudgedByHowTheyLook)
{
    TempDir work;
    const std::vector<Scan> scans = scanKinds();
    const fs::path pdf = scansPdf(work.path(), scans);

    fs::create_directory(work / "out");
    const auto run = runProgram({startScript(), "-f", pdf.string(), "-r", "all:upright", "-o",
                                 (work / "out").string(), "rotate"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto after = pageRotations(work / "out" / "scans.pdf", true);
    ASSERT_TRUE(after.has_value());
#ifdef _WIN32
    // No OCR engine on Windows: every scan is counted as not judged, left alone, and
    // the tool says why.
    EXPECT_NE(run.err.find(": 0 pages turned, 6 pages could not be judged (pages 1-6; this build "
                           "cannot read scans)\n"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.out.find("\"unjudged\":\"1-6\",\"reason\":\"this build cannot read scans\""),
              std::string::npos)
        << run.out;
    EXPECT_EQ(*after, std::vector<int>(scans.size(), -1));
#else
    EXPECT_NE(run.err.find(": 3 pages turned, 2 pages could not be judged (pages 5-6)\n"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.out.find("{\"orbivane\":1,\"turned\":3,\"unjudged\":\"5-6\",\"output\":"),
              std::string::npos)
        << run.out;
    for (std::size_t i = 0; i < scans.size(); ++i)
        EXPECT_EQ((*after)[i], scans[i].expected.value_or(-1)) << scans[i].name;
#endif
}

#ifndef _WIN32
// Pages judged at once on several cores give the answers one worker gives, page by
// page; without its helper the tool judges no scan, and says so rather than failing.
TEST(Upright, ScansJudgedInParallelAnswerAsOneByOne)
{
    TempDir work;
    std::vector<Scan> scans = scanKinds();
    // Twice over, so each of several workers gets pages of every kind.
    const std::vector<Scan> once = scans;
    scans.insert(scans.end(), once.begin(), once.end());
    const fs::path pdf = scansPdf(work.path(), scans);
    std::vector<ScanPage> pages;
    for (std::size_t i = 0; i < scans.size(); ++i)
        pages.push_back({i + 1, scans[i].wide() ? 792.0 : 612.0, scans[i].wide() ? 612.0 : 792.0});
    const int fd = ::open(pdf.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const std::string judge = std::string(ORBIVANE_PROGRAM_DIR) + "/java/orbivane-judge";
    const auto serial = scanUprightTurns(fd, pages, {1, judge});
    const auto parallel = scanUprightTurns(fd, pages, {3, judge});
    const auto missing = scanUprightTurns(fd, pages, {2, (work / "no-such-judge").string()});
    ::close(fd);
    ASSERT_EQ(serial.size(), scans.size());
    for (std::size_t i = 0; i < scans.size(); ++i) {
        EXPECT_EQ(serial[i], scans[i].expected) << i;
        EXPECT_EQ(parallel[i], serial[i]) << i;
        EXPECT_EQ(missing[i], std::nullopt) << i;
    }
}
#endif

#ifndef _WIN32
// Stamp-sized pages (1.2 x 1.6 inches) scanned at 1200 dpi: at the usual 200 dpi their
// letters are a few pixels high, at the images' own resolution they are read. The
// sideways page, with fewer letters on a noisy ground, reads with a confidence of only
// 6 to 7, taken because the picture at 70 % of its size reads the same way.
TEST(Upright, SmallPagesAreReadAtTheirImagesResolution)
{
    struct Stamp
    {
        std::string text;
        std::string finish; // ImageMagick options after the text is drawn
        int expected; // the page's rotation afterwards
    };
    std::string clean, sparse;
    for (int line = 0; line < 7; ++line)
        clean += "invoice total amount\npayment received order\n";
    for (int line = 0; line < 3; ++line)
        sparse += "the report of\nmeeting budget date\nschedule for delivery\n";
    sparse += "the report of";
    const std::vector<Stamp> stamps{{clean, "-rotate 180", 180},
                                    {sparse, "+noise Gaussian -attenuate 0.3 -rotate 90", 270}};
    TempDir work;
    std::vector<std::string> objects{"<< /Type /Catalog /Pages 2 0 R >>", ""};
    std::string kids;
    // 6-point letters at 1200 dpi: 100 pixels.
    const std::string convert =
        "convert -size 1440x1920 xc:white -font Liberation-Sans -pointsize 100 -fill black "
        "-annotate +120+240 \"$1\" $2 -colorspace Gray -quality 70 \"$0\"";
    for (const auto &stamp : stamps) {
        const fs::path jpeg = work / "stamp.jpg";
        const auto drawn = runProgram(
            {"sh", "-c", convert, jpeg.string(), stamp.text, stamp.finish});
        ASSERT_EQ(drawn.exitCode, 0) << drawn.err;
        const std::string image = readBytes(jpeg);
        const bool wide = stamp.expected % 180 != 0;
        const std::string size = wide ? "115.2 86.4" : "86.4 115.2";
        const std::string drawing = "q " + std::string(wide ? "115.2 0 0 86.4" : "86.4 0 0 115.2")
                                    + " 0 0 cm /Im1 Do Q\n";
        const std::size_t page = objects.size() + 1;
        kids += std::to_string(page) + " 0 R ";
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + size
                          + "] /Resources << /XObject << /Im1 " + std::to_string(page + 2)
                          + " 0 R >> >> /Contents " + std::to_string(page + 1) + " 0 R >>");
        objects.push_back("<< /Length " + std::to_string(drawing.size()) + " >>\nstream\n" + drawing
                          + "endstream");
        objects.push_back(std::string("<< /Type /XObject /Subtype /Image ")
                          + (wide ? "/Width 1920 /Height 1440" : "/Width 1440 /Height 1920")
                          + " /ColorSpace /DeviceGray /BitsPerComponent 8 /Filter /DCTDecode"
                            " /Length "
                          + std::to_string(image.size()) + " >>\nstream\n" + image + "\nendstream");
    }
    objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(stamps.size())
                 + " >>";
    writeBytes(work / "stamps.pdf", pdfOfObjects(objects));
    fs::create_directory(work / "out");
    const auto run = runProgram({startScript(), "-f", (work / "stamps.pdf").string(), "-r",
                                 "all:upright", "-o", (work / "out").string(), "rotate"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(pageRotations(work / "out" / "stamps.pdf", true), (std::vector<int>{180, 270}))
        << run.err;
}

#endif

// The pages not judged, as the report names them, and the report's two lines.
TEST(Upright, ReportNamesThePagesNotJudged)
{
    const std::vector<std::pair<std::vector<std::size_t>, std::string>> ranges{
        {{}, ""},        {{7}, "7"},           {{3, 4, 5, 9}, "3-5,9"},
        {{1, 2}, "1-2"}, {{2, 4, 6}, "2,4,6"}, {{1, 3, 4, 5, 6, 10, 11}, "1,3-6,10-11"},
    };
    for (const auto &[pages, text] : ranges)
        EXPECT_EQ(pageRanges(pages), text);

    EXPECT_EQ(uprightReportLine("a.pdf", {2, {}, ""}),
              "upright: a.pdf: 2 pages turned, 0 pages could not be judged");
    EXPECT_EQ(uprightReportLine("a\nb.pdf", {1, {4}, ""}),
              "upright: a\\nb.pdf: 1 page turned, 1 page could not be judged (page 4)");
    EXPECT_EQ(uprightReportLine("a.pdf", {0, {1, 2}, "this build cannot read scans"}),
              "upright: a.pdf: 0 pages turned, 2 pages could not be judged (pages 1-2; this "
              "build cannot read scans)");
    EXPECT_EQ(uprightResultJson("/o/\"q\"\\\n.pdf", {3, {2, 3, 5}, ""}),
              "{\"orbivane\":1,\"turned\":3,\"unjudged\":\"2-3,5\",\"output\":\"/o/"
              "\\\"q\\\"\\\\\\u000a.pdf\"}");
}

// The picture header the renderer writes and the helper reads; a picture with more
// pixels than the cap is refused before any of it is read.
TEST(Upright, GreyPictureHeaderIsReadStrictly)
{
    struct Case
    {
        std::string bytes;
        HeaderState state;
        std::size_t width, height, headerBytes;
    };
    const std::vector<Case> cases{
        {"P5\n1700 2200\n255\n\xff", HeaderState::complete, 1700, 2200, 17},
        {"P5 8192 8192 255 ", HeaderState::complete, 8192, 8192, 17},
        {"P5 8193 8192 255 ", HeaderState::invalid, 0, 0, 0},
        {"P5\n1700 22", HeaderState::incomplete, 0, 0, 0},
        {"P5\n1700 2200\n65535\n", HeaderState::invalid, 0, 0, 0},
        {"P6\n1 1\n255\n", HeaderState::invalid, 0, 0, 0},
        {"P5\n0 10\n255\n", HeaderState::invalid, 0, 0, 0},
        {"P5\n-1 10\n255\n", HeaderState::invalid, 0, 0, 0},
        {"P5\n99999999999 1\n255\n", HeaderState::invalid, 0, 0, 0},
        {"P5" + std::string(70, ' '), HeaderState::invalid, 0, 0, 0},
    };
    for (const auto &c : cases) {
        GreyPictureHeader header;
        EXPECT_EQ(readGreyPictureHeader(c.bytes, header), c.state) << c.bytes;
        if (c.state == HeaderState::complete) {
            EXPECT_EQ(header.width, c.width) << c.bytes;
            EXPECT_EQ(header.height, c.height) << c.bytes;
            EXPECT_EQ(header.headerBytes, c.headerBytes) << c.bytes;
        }
    }
}

} // namespace
} // namespace orbivane::console::testing
