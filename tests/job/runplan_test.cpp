// The run's plan on its own: what each row's file will be, or why the run or the file
// cannot go, worked out without writing anything.
#include "core/pathfiles.h"
#include "job/rotationrun.h"
#include "job/runplan.h"
#include "support/testfiles.h"

#include <QDir>
#include <QDirIterator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orbivane;
using namespace orbivane::testing;

namespace {

// Gives options that save into folder and turn by degrees; the refusal test passes 0 here and then
// clears the angle, so that case has no angle at all.
JobOptions intoFolder(const QString &folder, int degrees = 90)
{
    JobOptions options;
    options.place = ResultPlace::ChosenFolder;
    options.folder = folder;
    options.degrees = degrees;
    return options;
}

// Every path below folder, so that planning is seen to leave nothing behind.
QStringList treeOf(const QString &folder)
{
    // Hidden entries count too, and the list is sorted so that two walks of an unchanged tree
    // compare equal whatever order the iterator visits them in.
    QStringList paths;
    QDirIterator walk(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext())
        paths.append(walk.next());
    paths.sort();
    return paths;
}

// Each test gets a fresh temporary root holding in, other and out; put copies the corpus file
// minimal.pdf to a path below it and returns that path.
class PlanTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char *name : {"in", "other", "out"})
            ASSERT_TRUE(QDir(m_root.path()).mkdir(QString::fromUtf8(name)));
    }
    QString path(const QString &relative) const
    {
        // Paths are handed over with native separators, as a window would give them; expectations
        // compare against NormalizeSlashes of the same paths.
        return QDir::toNativeSeparators(m_root.path() + '/' + relative);
    }
    QString put(const QString &relative) const
    {
        writeBytes(path(relative), readBytes(corpusFile("minimal.pdf")));
        return path(relative);
    }

private:
    QTemporaryDir m_root;
};

TEST_F(PlanTest, ARunThatCannotStartIsRefusedBeforeAnyFile)
{
    const QString file = put("in/a.pdf");
    // The folder named here does not exist, yet the run is accepted, because a result saved beside
    // its original never uses the chosen folder.
    JobOptions beside;
    beside.place = ResultPlace::BesideOriginal;
    beside.folder = path("missing");
    beside.degrees = 180;
    JobOptions upright = intoFolder(path("out"));
    // Upright turns each page by its own reckoning, so clearing degrees must not cause a NoAngle
    // refusal.
    upright.degrees.reset();
    upright.direction = TurnDirection::Upright;
    const struct
    {
        const char *name;
        std::vector<ListRow> rows;
        JobOptions options;
        RunRefusal refusal;
    } cases[] = {
        {"no rows", {}, intoFolder(path("out")), RunRefusal::NoFiles},
        {"folder missing", {{file}}, intoFolder(path("missing")), RunRefusal::NoFolder},
        {"folder missing, beside the original", {{file}}, beside, RunRefusal::None},
        {"no angle", {{file}}, intoFolder(path("out"), 0), RunRefusal::NoAngle},
        {"upright needs no angle", {{file}}, upright, RunRefusal::None},
    };
    // Each case is taken by copy so the NoAngle case can clear its degrees without changing the
    // table.
    for (auto c : cases) {
        if (c.refusal == RunRefusal::NoAngle)
            c.options.degrees.reset();
        // The whole root is taken before planning, so any file or folder that planning creates
        // anywhere below it shows up as a difference.
        const QStringList before = treeOf(path(""));
        const RunPlan plan = planRun({c.rows, c.options});
        EXPECT_EQ(plan.refusal, c.refusal) << c.name;
        // A refused run plans no file at all; an accepted one has one plan per row, including rows
        // that carry a problem.
        EXPECT_EQ(plan.files.size(), c.refusal == RunRefusal::None ? c.rows.size() : 0u) << c.name;
        EXPECT_EQ(treeOf(path("")), before) << c.name << ": planning writes nothing";
    }
}

// Each row's call of the tool: its result's path and name (clashes of one name from
// several folders resolved for the whole list), its rule, whether it is in place, and
// the rows that list a file again.
TEST_F(PlanTest, EveryRowGetsItsCallOrItsReason)
{
    JobOptions options = intoFolder(path("out"));
    // Counterclockwise with 90 degrees is why the first row's rule reads all:-90.
    options.direction = TurnDirection::Counterclockwise;
    // Two rows share the name x.pdf from different folders, the third names the first file again
    // through a dot segment, and the last has the page text 0.
    const std::vector<ListRow> rows{
        {put("in/x.pdf")},
        {put("other/x.pdf"), {QStringLiteral("odd"), QStringLiteral("180")}},
        {path("in/./x.pdf")},
        {put("in/y.pdf"), {QStringLiteral("0"), {}}},
    };
    const RunPlan plan = planRun({rows, options});
    ASSERT_EQ(plan.refusal, RunRefusal::None);
    ASSERT_EQ(plan.files.size(), 4u);

    const QString out = NormalizeSlashes(path("out"));
    const FilePlan &first = plan.files[0];
    EXPECT_EQ(first.outputPath, NormalizeSlashes(path("out/x.pdf")));
    EXPECT_EQ(first.outputFolder, out);
    EXPECT_EQ(first.rule, "all:-90");
    // An empty outputName means the result keeps the original's name; only the second x.pdf is
    // renamed, to x (2).pdf.
    EXPECT_EQ(first.outputName, "");
    EXPECT_FALSE(first.inPlace);
    EXPECT_EQ(first.problem, "");

    const FilePlan &second = plan.files[1];
    EXPECT_EQ(second.outputPath, NormalizeSlashes(path("out/x (2).pdf")));
    EXPECT_EQ(second.outputName, "x (2).pdf");
    // The row's own angle of 180 replaces the run's -90, and its page choice odd replaces all.
    EXPECT_EQ(second.rule, "odd:180");

    // sameFileAs holds the index of the earlier row that names the same file; here that is row 0.
    EXPECT_EQ(plan.files[2].sameFileAs, 0);
    // A bad page choice leaves the run going and becomes that one file's problem, quoting the text
    // as typed.
    EXPECT_EQ(plan.files[3].problem,
              "its pages to rotate cannot be used ('0': pages count from 1)");
}

TEST_F(PlanTest, BesideTheOriginalIsInPlaceAndNoDestinationIsAFilesReason)
{
    const QString file = put("in/a.pdf");
    JobOptions beside;
    beside.place = ResultPlace::BesideOriginal;
    beside.degrees = 270;
    RunPlan plan = planRun({{{file}}, beside});
    ASSERT_EQ(plan.files.size(), 1u);
    EXPECT_TRUE(plan.files[0].inPlace);
    // In place means the result goes back into the original's own folder.
    EXPECT_EQ(plan.files[0].outputFolder, NormalizeSlashes(path("in")));
    EXPECT_EQ(plan.files[0].rule, "all:270");

    JobOptions unchosen = intoFolder(path("out"));
    unchosen.place = ResultPlace::Unchosen;
    plan = planRun({{{file}}, unchosen});
    ASSERT_EQ(plan.files.size(), 1u);
    // With no destination chosen, the run itself is not refused; each file carries the reason
    // instead.
    EXPECT_EQ(plan.files[0].problem, "no destination is chosen");
}

// The options a window gives through its older questions become the one value, and
// the rule's angle is what the batch line always carried.
TEST(RunWindowOptions, AreMadeOfTheWindowsAnswers)
{
    // Gives fixed answers; dialogs aborts, so building options or rows must never open a dialog.
    class Answers final : public RunWindow
    {
    public:
        QString degrees;
        bool upright = false;
        int rowCount() const override { return 2; }
        QString rowText(int index) const override { return QString::number(index); }
        bool saveToChosenFolder() const override { return false; }
        bool saveBesideOriginal() const override { return true; }
        QString destinationFolder() const override { return QStringLiteral("/f"); }
        QString signedDegrees() const override { return degrees; }
        bool uprightChosen() const override { return upright; }
        QString programFolder() const override { return {}; }
        void setProgressValue(double) override {}
        void setProgressText(const QString &) override {}
        void setBusyPointer(bool) override {}
        Dialogs &dialogs() override { std::abort(); }
    };
    const struct
    {
        const char *degrees;
        bool upright;
        // Upright wins over any degrees, and empty degrees without upright give an empty rotation.
        const char *rotation;
    } cases[] = {
        {"90", false, "90"}, {"-90", false, "-90"}, {"-270", false, "-270"}, {"180", false, "180"},
        {"", false, ""},     {"", true, "upright"}, {"90", true, "upright"},
    };
    for (const auto &c : cases) {
        Answers window;
        window.degrees = QString::fromUtf8(c.degrees);
        window.upright = c.upright;
        const JobOptions options = window.jobOptions();
        EXPECT_EQ(windowRotation(options), c.rotation) << c.degrees << c.upright;
        EXPECT_EQ(options.place, ResultPlace::BesideOriginal);
        EXPECT_EQ(options.folder, "/f");
        // rowText returns its index, so the expected 1 and 2 show rows asks for rows numbered from
        // 1.
        EXPECT_EQ(window.rows(), (std::vector<ListRow>{{"1"}, {"2"}}));
    }
}

} // namespace
