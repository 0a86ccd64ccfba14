// Rotation as a viewer shows it, on a page tree built to hold every odd /Rotate.
#include "consoletest.h"

#include "support/testfiles.h"

#include "console/rotatejob.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <gtest/gtest.h>

namespace orbivane::console::testing {
namespace {

// Pages, in order, with the rotation a viewer shows them at:
//   A /Rotate 45 (not a right angle: shown upright)            0
//   B /Rotate -90                                              270
//   C /Rotate 450                                              90
//   D /Rotate through an indirect object holding 180           180
//   E nothing; a /Pages two levels up says 270                 270
//   F nothing; the root /Pages says 90                         90
//   G /Rotate 90.0, a real number, which viewers ignore: root  90
//   H /Rotate near the 64-bit limit, 180 modulo 360             180
//   I /Rotate near the negative limit, 90 modulo 360            90
//   J nothing; its /Parent chain is a loop off the tree, but    90
//     the /Kids that reach it pass the root, which says 90
void writeOddRotations(const fs::path &path)
{
    QPDF pdf;
    pdf.emptyPDF();
    auto root = pdf.getRoot().getKey("/Pages");
    root.replaceKey("/Rotate", QPDFObjectHandle::newInteger(90));
    root.replaceKey("/MediaBox", QPDFObjectHandle::parse("[0 0 200 100]"));
    auto contents = QPDFObjectHandle::newStream(&pdf, "0 0 1 rg 10 10 50 20 re f\n");

    auto makePage = [&](const std::string &extra) {
        auto page = pdf.makeIndirectObject(
            QPDFObjectHandle::parse("<< /Type /Page " + extra + " >>"));
        page.replaceKey("/Contents", contents);
        return page;
    };
    auto makePages = [&](const std::string &extra) {
        return pdf.makeIndirectObject(
            QPDFObjectHandle::parse("<< /Type /Pages /Kids [] /Count 1 " + extra + " >>"));
    };

    auto rotate180 = pdf.makeIndirectObject(QPDFObjectHandle::newInteger(180));
    auto pageD = makePage("");
    pageD.replaceKey("/Rotate", rotate180);

    auto middle = makePages("");
    auto inner = makePages("/Rotate 270");
    auto pageE = makePage("");
    inner.getKey("/Kids").appendItem(pageE);
    pageE.replaceKey("/Parent", inner);
    middle.getKey("/Kids").appendItem(inner);
    inner.replaceKey("/Parent", middle);
    middle.replaceKey("/Parent", root);

    auto loopA = pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Pages >>"));
    auto loopB = pdf.makeIndirectObject(QPDFObjectHandle::parse("<< /Type /Pages >>"));
    loopA.replaceKey("/Parent", loopB);
    loopB.replaceKey("/Parent", loopA);
    auto pageJ = makePage("");

    std::vector<QPDFObjectHandle> kids{makePage("/Rotate 45"),
                                       makePage("/Rotate -90"),
                                       makePage("/Rotate 450"),
                                       pageD,
                                       middle,
                                       makePage(""),
                                       makePage("/Rotate 90.0"),
                                       makePage("/Rotate 9223372036854775620"),
                                       makePage("/Rotate -9223372036854775710"),
                                       pageJ};
    auto rootKids = root.getKey("/Kids");
    for (auto &kid : kids) {
        rootKids.appendItem(kid);
        kid.replaceKey("/Parent", root);
    }
    pageJ.replaceKey("/Parent", loopA);
    root.replaceKey("/Count", QPDFObjectHandle::newInteger(static_cast<long long>(kids.size())));

    const std::string fileName = utf8Of(path);
    QPDFWriter writer(pdf, fileName.c_str());
    writer.setStaticID(true);
    writer.write();
}

TEST(Rotation, OddValuesTurnAsAViewerShowsThem)
{
    TempDir work;
    const fs::path input = work / "odd.pdf";
    writeOddRotations(input);
    const std::vector<int> shown{0, 270, 90, 180, 270, 90, 90, 180, 90, 90};
    // Walking /Parent, J has no rotation; poppler, which inherits along /Kids, shows 90.
    std::vector<int> alongParents = shown;
    alongParents.back() = 0;
    ASSERT_EQ(pageRotations(input), alongParents) << "the fixture is not what its comment says";
    const auto alongKids = popplerRotations(input);
    ASSERT_TRUE(alongKids && alongKids->size() == shown.size());
    ASSERT_EQ(alongKids->back(), 90);

    for (const auto method : {WriteMethod::incremental, WriteMethod::fullRewrite}) {
        for (const int degrees : {90, 0, -270, 180}) {
            SCOPED_TRACE("by " + std::to_string(degrees));
            const fs::path out = work
                                 / ("out" + std::to_string(degrees)
                                    + (method == WriteMethod::incremental ? "i" : "r"));
            fs::create_directory(out);
            const auto result = RotateJob({input.string(), degrees, out.string(), method}).run();
            ASSERT_EQ(result.code, ExitCode::rotated) << result.message;
            std::vector<int> expected;
            for (int r : shown)
                expected.push_back(orbivane::testing::turnedRotation(r, degrees));
            EXPECT_EQ(pageRotations(out / "odd.pdf", true), expected);
        }
    }
}

} // namespace
} // namespace orbivane::console::testing
