// The names results take in one folder when files of one name come from several folders.
#include "job/resultnames.h"

#include <QDir>
#include <QSet>

#include <gtest/gtest.h>

using namespace orbivane;

namespace {

// Both flags default to false, so a row written as {"path"} is an ordinary file that claims a name
// in list order.
struct Row
{
    const char *source;
    bool inPlace = false;
    bool skip = false;
};

// Converts the rows into the three parallel lists of equal length that resultNamesInOneFolder
// takes, and returns the names in row order; when renamed is given, each name marked renamed is
// appended to it.
QStringList namesOf(const std::vector<Row> &rows, QStringList *renamed = nullptr)
{
    QStringList sources;
    std::vector<bool> inPlace;
    std::vector<bool> skip;
    for (const Row &row : rows) {
        // The platform's separator, as the window lists files.
        sources.append(QDir::toNativeSeparators(QString::fromUtf8(row.source)));
        inPlace.push_back(row.inPlace);
        skip.push_back(row.skip);
    }
    QStringList names;
    for (const ResultName &name : resultNamesInOneFolder(sources, inPlace, skip)) {
        names.append(name.name);
        if (renamed && name.renamed)
            renamed->append(name.name);
    }
    return names;
}

TEST(ResultNames, EachFileGetsANameOfItsOwn)
{
    // Example: in the third case, "/c/scan (2).pdf" owns "scan (2).pdf", so the second scan.pdf
    // skips 2 and becomes "scan (3).pdf".
    const struct
    {
        const char *what;
        std::vector<Row> rows;
        QStringList names;
    } cases[] = {
        {"different names stay", {{"/a/x.pdf"}, {"/b/y.pdf"}}, {"x.pdf", "y.pdf"}},
        {"later files are numbered in list order",
         {{"/a/scan.pdf"}, {"/b/scan.pdf"}, {"/c/scan.pdf"}},
         {"scan.pdf", "scan (2).pdf", "scan (3).pdf"}},
        {"a file's own name is never taken by a numbered one",
         {{"/a/scan.pdf"}, {"/b/scan.pdf"}, {"/c/scan (2).pdf"}},
         {"scan.pdf", "scan (3).pdf", "scan (2).pdf"}},
        {"a file rotated in place keeps its name though it comes later",
         {{"/a/x.pdf"}, {"/out/x.pdf", true}},
         {"x (2).pdf", "x.pdf"}},
        {"a second row of one file claims nothing",
         {{"/a/x.pdf"}, {"/a/./x.pdf", false, true}, {"/b/x.pdf"}},
         {"x.pdf", "x.pdf", "x (2).pdf"}},
        {"no extension, hidden names, several dots",
         {{"/a/notes"}, {"/b/notes"}, {"/a/.pdf"}, {"/b/.pdf"}, {"/a/a.b.pdf"}, {"/b/a.b.pdf"}},
         {"notes", "notes (2)", ".pdf", ".pdf (2)", "a.b.pdf", "a.b (2).pdf"}},
    };
    // The what text labels the case that failed.
    for (const auto &c : cases)
        EXPECT_EQ(namesOf(c.rows), c.names) << c.what;
}

TEST(ResultNames, OnlyTheNumberedAreMarkedRenamed)
{
    QStringList renamed;
    namesOf({{"/a/scan.pdf"}, {"/b/scan.pdf"}, {"/c/other.pdf"}}, &renamed);
    EXPECT_EQ(renamed, QStringList{"scan (2).pdf"});
}

#ifdef Q_OS_WIN
TEST(ResultNames, LetterCaseDoesNotMakeANameFreeOnWindows)
{
    // The names differ only in case, so they collide; the second keeps its own spelling and gets
    // the number.
    EXPECT_EQ(namesOf({{"C:/a/Scan.pdf"}, {"C:/b/scan.pdf"}}),
              (QStringList{"Scan.pdf", "scan (2).pdf"}));
}
#endif

// A tree of 50 folders that each hold the same 100 names: 5,000 names, none twice.
TEST(ResultNames, ThousandsOfClashesStayDistinct)
{
    std::vector<Row> rows;
    // storage owns the bytes that each Row.source points to, and it is filled before any Row is
    // made.
    std::vector<QByteArray> storage;
    for (int folder = 0; folder < 50; ++folder)
        for (int brief = 1; brief <= 100; ++brief)
            storage.push_back(QStringLiteral("/t/%1/Brief %2.pdf")
                                  .arg(folder)
                                  .arg(brief, 3, 10, QLatin1Char('0'))
                                  .toUtf8());
    rows.reserve(storage.size());
    for (const QByteArray &source : storage)
        rows.push_back({source.constData()});
    const QStringList names = namesOf(rows);
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 5000);
    // Index 100 is folder 1's "Brief 001", the first repeat of that name, so it gets (2); the last
    // row is folder 49's "Brief 100", the 50th file of that name, so it gets (50).
    EXPECT_EQ(names[100], "Brief 001 (2).pdf");
    EXPECT_EQ(names.last(), "Brief 100 (50).pdf");
}

} // namespace
