// Pages drawn by poppler in the worker thread, from real files: as they are shown now
// (their /Rotate included), thumbnail-sized, and only for the file asked for last.
#include "preview/popplerpagesource.h"

#include "support/testfiles.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace orbivane {
namespace {

using testing::corpusFile;

// Opens a thirteen-page file, asks for its last and first pages, and checks that they come back in
// the order they were asked for, each drawn at thumbnail size.
TEST(PopplerPages, DrawsThePagesAskedForAsTheyAreShown)
{
    PopplerPageSource source;
    QSignalSpy opened(&source, &PageSource::opened);
    QSignalSpy drawn(&source, &PageSource::drawn);
    source.open(corpusFile(QStringLiteral("three-files-2,3,4-collate-out.pdf")));
    ASSERT_TRUE(opened.wait(10000));
    // The first argument of opened is the file's page count.
    EXPECT_EQ(opened.at(0).at(0).toInt(), 13);
    // Pages are counted from zero, so 12 is the last of the 13, and it is listed first.
    source.want({12, 0});
    // One wait can return after a single drawn signal, so it loops until both pages have arrived.
    while (drawn.size() < 2)
        ASSERT_TRUE(drawn.wait(10000));
    // Most wanted first.
    EXPECT_EQ(drawn.at(0).at(0).toInt(), 12);
    EXPECT_EQ(drawn.at(1).at(0).toInt(), 0);
    for (const QList<QVariant> &page : drawn) {
        const QImage image = page.at(1).value<QImage>();
        ASSERT_FALSE(image.isNull());
        // The longer side is scaled to kThumbnailSize, so a portrait page takes it as its height.
        EXPECT_EQ(image.height(), kThumbnailSize); // a portrait letter page
        EXPECT_LT(image.width(), image.height());
    }

    // A portrait page shown turned by its own (inherited and overridden) /Rotate.
    source.open(corpusFile(QStringLiteral("inherited-rotate.pdf")));
    // The spy still holds the first file's entry; the wait returns on the new one.
    ASSERT_TRUE(opened.wait(10000));
    source.want({0});
    ASSERT_TRUE(drawn.wait(10000));
    // The spy also holds the two earlier drawings, so only its last entry is this page.
    const QImage turned = drawn.last().at(1).value<QImage>();
    // Turned by its /Rotate, the page is wider than tall, so kThumbnailSize lands on the width.
    EXPECT_EQ(turned.width(), kThumbnailSize);
    EXPECT_LT(turned.height(), turned.width());
}

// Each case uses a fresh source and spy, so the spy's first entry belongs to that path. A file
// that was never written gets the same reason as one that is not a PDF.
TEST(PopplerPages, SaysWhyAFileCannotBeShown)
{
    QTemporaryDir dir;
    const QString notPdf = dir.filePath(QStringLiteral("notes.pdf"));
    // Plain text under a .pdf name, so the name alone cannot make it readable.
    testing::writeBytes(notPdf, "just some notes\n");
    for (const auto &[path, why] :
         {std::pair{corpusFile(QStringLiteral("20-pages.pdf")), "it needs a password"},
          std::pair{notPdf, "it cannot be read as a PDF file"},
          std::pair{dir.filePath(QStringLiteral("gone.pdf")), "it cannot be read as a PDF file"}}) {
        PopplerPageSource source;
        QSignalSpy failed(&source, &PageSource::openFailed);
        source.open(path);
        // The path goes into the failure message, to tell which case timed out.
        ASSERT_TRUE(failed.wait(10000)) << path.toStdString();
        EXPECT_EQ(failed.at(0).at(0).toString().toStdString(), why);
    }
}

// The second open comes before the event loop has run, so the first file's opened signal and its
// wanted pages must never arrive.
TEST(PopplerPages, OnlyTheFileAskedForLastAnswers)
{
    PopplerPageSource source;
    QSignalSpy opened(&source, &PageSource::opened);
    QSignalSpy drawn(&source, &PageSource::drawn);
    source.open(corpusFile(QStringLiteral("three-files-2,3,4-collate-out.pdf")));
    source.want({0, 1, 2});
    source.open(corpusFile(QStringLiteral("inherited-rotate.pdf")));
    ASSERT_TRUE(opened.wait(10000));
    // Gives any late signal from the first file time to come, so that an empty spy means
    // something.
    QTest::qWait(300);
    ASSERT_EQ(opened.size(), 1);
    // The count is the second file's, one page, and not the first file's 13.
    EXPECT_EQ(opened.at(0).at(0).toInt(), 1);
    // The pages were wanted for the first file, so nothing may be drawn for the second.
    EXPECT_TRUE(drawn.isEmpty());
}

} // namespace
} // namespace orbivane
