// What the preview shows is what the run makes: a mixed file (text pages, one lying on
// its side; a scan on its side) previewed for upright with the real console tool, then
// rotated by it, and every page of the result drawn and held against its thumbnail.
#include "preview/dryrunquery.h"
#include "preview/popplerpagesource.h"
#include "preview/thumbnailmodel.h"

#include "realtool.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTransform>

#include <gtest/gtest.h>

namespace orbivane {
namespace {

// The mean difference of two pictures' grey levels (0-255) where the page's layout
// shows, not its glyphs' edges: both brought down to a few dozen pixels. 255 when their
// shapes differ (portrait against landscape).
double difference(const QImage &a, const QImage &b)
{
    if ((a.width() > a.height()) != (b.width() > b.height()))
        return 255;
    const QSize coarse = a.size().scaled(40, 40, Qt::KeepAspectRatio);
    const auto fit = [&](const QImage &image) {
        return image.scaled(coarse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertToFormat(QImage::Format_Grayscale8);
    };
    const QImage first = fit(a);
    const QImage second = fit(b);
    double sum = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            sum += std::abs(int(first.constScanLine(y)[x]) - int(second.constScanLine(y)[x]));
    return sum / (double(first.width()) * first.height());
}

TEST(PreviewAndRun, EveryPageOfTheResultLooksAsItsThumbnailSaid)
{
    const QString tool = testing::realToolWithDryRun();
    if (tool.isEmpty())
        GTEST_SKIP() << "this build's console tool has no --dry-run";
    const QString samples = QStringLiteral(ORBIVANE_PROGRAM_DIR "/Samples/");
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("mixed.pdf"));
    QProcess merge;
    merge.start(QStringLiteral("qpdf"),
                {QStringLiteral("--empty"), QStringLiteral("--pages"),
                 samples + QStringLiteral("Club report - one page sideways.pdf"),
                 samples + QStringLiteral("Scanned letter - lying on its side.pdf"),
                 QStringLiteral("--"), file});
    ASSERT_TRUE(merge.waitForFinished(30000) && merge.exitCode() == 0)
        << merge.readAllStandardError().toStdString();

    // The preview: every page drawn, turned as the tool's dry run says.
    PopplerPageSource source;
    ThumbnailModel model(source);
    DryRunQuery query(tool);
    QSignalSpy answered(&query, &DryRunQuery::answered);
    QSignalSpy opened(&model, &ThumbnailModel::fileOpened);
    model.showFile(file);
    query.start(file, QStringLiteral("all:upright"));
    ASSERT_TRUE(opened.wait(10000));
    const int pages = model.rowCount();
    ASSERT_EQ(pages, 4);
    ASSERT_TRUE(answered.wait(120000));
    model.setTurns(answered.at(0).at(0).value<DryRunResult>());
    model.setPagesInSight(0, pages - 1);
    const auto thumbnail = [&](int page) {
        return model.data(model.index(page), Qt::DecorationRole).value<QImage>();
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return !thumbnail(pages - 1).isNull(); }, 20000));
    // Pages 2 and 4 lie on their side and are turned; the others stay.
    std::vector<int> turns(std::size_t(pages), 0);
    for (int page = 0; page < pages; ++page)
        turns[std::size_t(page)] = model.data(model.index(page), ThumbnailModel::TurnRole).toInt();
    EXPECT_NE(turns[1], 0);
    EXPECT_NE(turns[3], 0);
    EXPECT_EQ(turns[0], 0);
    EXPECT_EQ(turns[2], 0);

    // The run, and its result drawn the same way.
    QDir(dir.path()).mkdir(QStringLiteral("out"));
    QProcess run;
    run.start(tool, {QStringLiteral("-f"), file, QStringLiteral("-r"),
                     QStringLiteral("all:upright"), QStringLiteral("-o"),
                     dir.filePath(QStringLiteral("out")), QStringLiteral("rotate")});
    ASSERT_TRUE(run.waitForFinished(120000) && run.exitCode() == 0)
        << run.readAllStandardError().toStdString();
    ThumbnailDrawer result;
    ASSERT_EQ(result.open(dir.filePath(QStringLiteral("out/mixed.pdf"))), std::nullopt);
    for (int page = 0; page < pages; ++page) {
        const QImage after = result.draw(page);
        EXPECT_LT(difference(thumbnail(page), after), 6.0) << "page " << page + 1;
        // The measure tells the page from itself turned the other way up.
        const QImage otherWay = thumbnail(page).transformed(QTransform().rotate(180));
        EXPECT_GT(difference(otherWay, after), 6.0) << "page " << page + 1;
    }
}

} // namespace
} // namespace orbivane
