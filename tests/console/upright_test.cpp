// "upright": a page with a text layer is turned so its text reads the right way up,
// and only when the reading is sure; everything else is left as it is and counted.
#include "consoletest.h"

#include "console/pagerules.h"
#include "console/rotatejob.h"

#include <gtest/gtest.h>

namespace orbivane::console::testing {
namespace {

// A line of `glyphs` letters drawn with the text matrix `tm` (its linear part; the
// offsets keep it on a 600 x 600 page), optionally under a `cm` and as invisible text.
std::string textLine(const std::string &tm, std::size_t glyphs, const std::string &cm = "", bool invisible = false)
{
    return "q " + cm + " BT /F1 12 Tf " + (invisible ? "3 Tr " : "") + tm + " 300 300 Tm (" + std::string(glyphs, 'a')
        + ") Tj ET Q\n";
}

const std::string upright = "1 0 0 1";
const std::string ccw90 = "0 1 -1 0";   // baseline running up the page
const std::string turned180 = "-1 0 0 -1";
const std::string ccw270 = "0 -1 1 0";

struct PageCase
{
    std::string name;
    std::string content;
    std::string pageExtra;           // e.g. "/Rotate 90"
    std::optional<int> expected;     // the page's rotation afterwards; nullopt: left alone
};

TEST(Upright, TurnsPagesOnlyWhenTheTextSaysSoClearly)
{
    const std::string form = "<< /Type /XObject /Subtype /Form /BBox [0 0 600 600] /Matrix [0 1 -1 0 600 0]"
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
                                     form + std::to_string(formContent.size()) + " >>\nstream\n" + formContent
                                         + "endstream"};
    std::string kids;
    for (const auto &c : cases) {
        const std::size_t page = objects.size() + 1;
        kids += std::to_string(page) + " 0 R ";
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 600 600] " + c.pageExtra
                          + " /Resources << /Font << /F1 3 0 R >> /XObject << /X1 4 0 R >> >> /Contents "
                          + std::to_string(page + 1) + " 0 R >>");
        objects.push_back("<< /Length " + std::to_string(c.content.size()) + " >>\nstream\n" + c.content
                          + "endstream");
    }
    objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(cases.size()) + " >>";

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
        const auto run = runProgram({startScript(), "--write-method=" + method, "-f", (work / "mixed.pdf").string(),
                                     "-r", "all:upright", "-o", out.string(), "rotate"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "upright: " + (work / "mixed.pdf").string() + ": " + std::to_string(turned)
                               + " pages turned, " + std::to_string(unjudged) + " pages could not be judged\n");
        const auto after = pageRotations(out / "mixed.pdf", true);
        ASSERT_TRUE(after.has_value());
        for (std::size_t i = 0; i < cases.size(); ++i)
            EXPECT_EQ((*after)[i], cases[i].expected.value_or((*before)[i])) << cases[i].name;
    }
}

TEST(Upright, IsOneMoreAngleOfTheRules)
{
    EXPECT_EQ(parsePageRules("all:upright"), (std::vector<PageRule>{{PageRule::Pages::all, 1, 0, uprightAngle}}));
    EXPECT_EQ(pageRulesText(parsePageRules("odd:upright,2:90")), "odd:upright,2:90");
    EXPECT_THROW(parsePageRules("all:-upright"), RuleError);
}

} // namespace
} // namespace orbivane::console::testing
