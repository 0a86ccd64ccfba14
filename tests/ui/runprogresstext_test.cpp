// The progress text of a run: its numbers in the user's locale, the folder giving way
// from its start to fit, and the time left once the run has a pace.
#include "ui/rundialogs.h"
#include "ui/runprogresstext.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>

#include <gtest/gtest.h>

using namespace orbivane;
using namespace std::chrono_literals;

namespace {

// Measures with the application's font, the same metrics handed to fileStarted, so each width
// compared below agrees with what the code itself measured, whatever font the platform gives.
QFontMetrics metrics()
{
    return QFontMetrics(QApplication::font());
}

TEST(RunProgressText, SaysWhereTheRunIsInTheUsersNumbers)
{
    RunProgressText progress(QLocale(QLocale::English, QLocale::UnitedStates));
    // A default time point: only the gaps between the times passed in matter to the pace.
    const RunClock::time_point start{};
    // A width of 10000 pixels leaves room for the whole folder; US English groups 5000 as 5,000.
    EXPECT_EQ(progress.fileStarted(312, 5000, "/archive/2019/March/Brief 012.pdf", start, metrics(),
                                   10000),
              "Rotating 312 of 5,000: Brief 012.pdf (in /archive/2019/March)");

    RunProgressText german(QLocale(QLocale::German, QLocale::Germany));
    // German groups thousands with a dot, so 12000 shows as 12.000 while the words stay English.
    EXPECT_TRUE(german.fileStarted(1, 12000, "/a/b.pdf", start, metrics(), 10000)
                    .startsWith("Rotating 1 of 12.000: b.pdf"));
}

TEST(RunProgressText, TheFolderGivesWayFromItsStartToFit)
{
    const QString path = "/home/someone/scans/archive/2019/March/Brief 012.pdf";
    const QString full =
        "Rotating 1 of 2: Brief 012.pdf (in /home/someone/scans/archive/2019/March)";
    const QString fitting = "Rotating 1 of 2: Brief 012.pdf (in \u2026/2019/March)";
    // A few pixels to spare: pieces measured apart may come out a little wider.
    const int width = metrics().horizontalAdvance(fitting) + 3;
    // Without this the full text would already fit, and the check below would pass with no
    // trimming done.
    ASSERT_LT(width, metrics().horizontalAdvance(full));

    // The C locale keeps these small numbers free of any grouping.
    RunProgressText progress(QLocale::c());
    const QString text = progress.fileStarted(1, 2, path, {}, metrics(), width);
    EXPECT_EQ(text, fitting);
    EXPECT_LE(metrics().horizontalAdvance(text), width);

    // Far too narrow: the name keeps a share, nothing runs past the width.
    const int narrowWidth = metrics().horizontalAdvance("Rotating 1 of 2:  (in )") + 60;
    // The fixed words plus only 60 pixels, shared by the file name and the folder.
    const QString narrow = progress.fileStarted(1, 2, path, {}, metrics(), narrowWidth);
    EXPECT_TRUE(narrow.startsWith("Rotating 1 of 2: ")) << narrow.toStdString();
    // The bound allows one ellipsis width past the given width.
    EXPECT_LE(metrics().horizontalAdvance(narrow),
              narrowWidth + metrics().horizontalAdvance(u'\u2026'))
        << narrow.toStdString();
}

TEST(RunProgressText, TimeLeftComesOnceTheRunHasAPace)
{
    // Two seconds in is too early even with ten files done; ten seconds with ten done and 90 to go
    // is one second a file, so 90 s.
    EXPECT_FALSE(estimatedTimeLeft(2s, 10, 90)) << "too early to judge";
    EXPECT_FALSE(estimatedTimeLeft(10s, 0, 100)) << "no file done yet";
    EXPECT_EQ(estimatedTimeLeft(10s, 10, 90), 90s);

    const QLocale c = QLocale::c();
    const struct
    {
        std::chrono::seconds left;
        const char *text;
    } cases[] = {{20s, "less than a minute left"},
                 {70s, "about 1 minute left"},
                 {600s, "about 10 minutes left"},
                 {2h + 5min, "about 2 h 5 min left"}};
    // 2h + 5min is 7500 seconds, shown as hours and minutes rather than as a count of minutes.
    for (const auto &c2 : cases)
        EXPECT_EQ(timeLeftText(c2.left, c), QString::fromUtf8(c2.text));

    RunProgressText progress(c);
    const RunClock::time_point start{};
    // File 1 at the start time gives no estimate; by file 11, twenty seconds later, ten files took
    // 2 s each, and 90 to go make 180 s, about 3 minutes.
    progress.fileStarted(1, 100, "/a/1.pdf", start, metrics(), 10000);
    EXPECT_EQ(progress.fileStarted(11, 100, "/a/11.pdf", start + 20s, metrics(), 10000),
              "Rotating 11 of 100: 11.pdf (in /a) \u2013 about 3 minutes left");
}

TEST(RunProgressText, TheCountAfterDoneInTheUsersNumbers)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // Only a count of one takes the singular; zero reads as files.
    EXPECT_EQ(rotatedCountText(0, english), "0 files rotated.");
    EXPECT_EQ(rotatedCountText(1, english), "1 file rotated.");
    EXPECT_EQ(rotatedCountText(5000, english), "5,000 files rotated.");
    EXPECT_EQ(rotatedCountText(5000, QLocale(QLocale::German, QLocale::Germany)),
              "5.000 files rotated.");
}

} // namespace
