// The thumbnail model: each page drawn as the run will leave it, marked with what the
// tool said, and only a bounded window of pages held however long the file is.
#include "preview/thumbnailmodel.h"

#include "fakepagesource.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace orbivane {
namespace {

using testing::FakePageSource;

class Thumbnails : public ::testing::Test
{
protected:
    QImage image(int page) const
    {
        return model.data(model.index(page), Qt::DecorationRole).value<QImage>();
    }
    QString mark(int page) const
    {
        return model.data(model.index(page), ThumbnailModel::MarkRole).toString();
    }
    // Opens a file of pageCount pages and draws what the model asks for first.
    void openFile(int pageCount)
    {
        model.showFile(QStringLiteral("/in/a.pdf"));
        source.finishOpening(pageCount);
        source.drawWanted();
    }

    FakePageSource source;
    ThumbnailModel model{source, 40};
};

TEST_F(Thumbnails, FirstPagesAreAskedForAsSoonAsTheFileIsOpen)
{
    model.showFile(QStringLiteral("/in/a.pdf"));
    EXPECT_EQ(source.opened, QStringList{"/in/a.pdf"});
    EXPECT_EQ(model.rowCount(), 0);
    source.finishOpening(1000);
    EXPECT_EQ(model.rowCount(), 1000);
    ASSERT_FALSE(source.wanted.empty());
    // The first page first, and nothing far down the file.
    EXPECT_EQ(source.wanted.front(), 0);
    EXPECT_LT(*std::max_element(source.wanted.begin(), source.wanted.end()), 40);
    source.drawWanted();
    EXPECT_FALSE(image(0).isNull());
    EXPECT_EQ(mark(0), "judging\u2026");
}

TEST_F(Thumbnails, EachPageIsTurnedClockwiseByWhatTheToolSays)
{
    openFile(4);
    model.setTurns({{{1, 0, true}, {2, 90, true}, {3, 180, true}, {4, 270, true}}});
    // Where the red top left corner of a 20 x 10 page ends up.
    const struct
    {
        int page;
        QSize size;
        QPoint red;
        const char *mark;
    } expected[] = {{0, {20, 10}, {0, 0}, ""},
                    {1, {10, 20}, {9, 0}, "will be turned 90\u00b0"},
                    {2, {20, 10}, {19, 9}, "will be turned 180\u00b0"},
                    {3, {10, 20}, {0, 19}, "will be turned 90\u00b0 counterclockwise"}};
    for (const auto &page : expected) {
        const QImage shown = image(page.page);
        EXPECT_EQ(shown.size(), page.size) << page.page;
        EXPECT_EQ(shown.pixelColor(page.red), QColor(Qt::red)) << page.page;
        EXPECT_EQ(mark(page.page), page.mark) << page.page;
        EXPECT_EQ(model.data(model.index(page.page), ThumbnailModel::TurnRole).toInt(),
                  page.page * 90);
    }
}

TEST_F(Thumbnails, UnjudgedAndUnnamedPagesStayAsTheyAre)
{
    openFile(3);
    model.setTurns({{{1, 0, false}, {2, 90, true}}});
    EXPECT_EQ(mark(0), "cannot be judged");
    EXPECT_TRUE(model.data(model.index(0), ThumbnailModel::UnjudgedRole).toBool());
    EXPECT_EQ(image(0).size(), QSize(20, 10));
    // Page 3 is named by no rule: the run leaves it alone.
    EXPECT_EQ(mark(2), "");
    EXPECT_EQ(image(2).size(), QSize(20, 10));
}

TEST_F(Thumbnails, ANewQuestionOrNoAnswerShowsThePagesAsTheyAre)
{
    openFile(2);
    model.setTurns({{{1, 90, true}, {2, 90, true}}});
    ASSERT_EQ(image(0).size(), QSize(10, 20));

    model.awaitTurns(); // another rule is being judged
    EXPECT_EQ(image(0).size(), QSize(20, 10));
    EXPECT_EQ(mark(0), "judging\u2026");
    EXPECT_TRUE(source.wanted.empty()) << "the drawings are kept";

    model.setTurnsUnknown(); // the tool could not say
    EXPECT_EQ(image(0).size(), QSize(20, 10));
    EXPECT_EQ(mark(0), "");
    EXPECT_EQ(model.data(model.index(0), ThumbnailModel::TurnRole).toInt(), -1);
}

TEST_F(Thumbnails, AThousandPagesHoldNoMoreThanTheLimitWhileScrolled)
{
    openFile(1000);
    int most = model.thumbnailsHeld();
    // Down the whole file six pages at a time, and back up in larger jumps.
    std::vector<int> tops;
    for (int top = 0; top < 1000; top += 6)
        tops.push_back(top);
    for (int top = 990; top >= 0; top -= 97)
        tops.push_back(top);
    for (const int top : tops) {
        const int bottom = std::min(999, top + 11);
        model.setPagesInSight(top, bottom);
        // Pages in sight that are not drawn yet come first.
        bool missing = false;
        for (int page = top; page <= bottom; ++page)
            missing = missing || image(page).isNull();
        if (missing) {
            ASSERT_FALSE(source.wanted.empty()) << top;
            EXPECT_GE(source.wanted.front(), top);
            EXPECT_LE(source.wanted.front(), bottom);
        }
        source.drawWanted();
        most = std::max(most, model.thumbnailsHeld());
        for (int page = top; page <= bottom; ++page)
            ASSERT_FALSE(image(page).isNull()) << page;
    }
    EXPECT_LE(most, 40);
    // What is far out of sight was let go.
    EXPECT_TRUE(image(999).isNull());
}

TEST_F(Thumbnails, APageDrawnForAViewThatMovedOnIsNotKept)
{
    openFile(1000);
    model.setPagesInSight(500, 510);
    emit source.drawn(3, FakePageSource::page()); // asked for before the jump
    EXPECT_TRUE(image(3).isNull());
    EXPECT_LE(model.thumbnailsHeld(), 40);
}

TEST_F(Thumbnails, AnotherFileStartsAfresh)
{
    openFile(5);
    model.setTurns({{{1, 90, true}}});
    model.showFile(QStringLiteral("/in/b.pdf"));
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.thumbnailsHeld(), 0);
    source.finishOpening(2);
    EXPECT_EQ(mark(0), "judging\u2026");
    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_TRUE(source.wanted.empty());
}

} // namespace
} // namespace orbivane
