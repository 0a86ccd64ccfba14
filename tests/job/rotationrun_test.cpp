// The rotation run with real PDF files and the real console tool from the program's java
// folder, through a fake window that records what the user would see.
#include "core/apperror.h"
#include "core/apptitle.h"
#include "core/errortrap.h"
#include "core/fileattributes.h"
#include "core/pathfiles.h"
#include "job/consoletool.h"
#include "job/rotationrun.h"
#include "job/runreport.h"
#include "job/workfolder.h"
#include "jobfixtures.h"
#include "pagerotations.h"
#include "support/scripteddialogs.h"
#include "support/testfiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>

#ifndef Q_OS_WIN
#include <csignal>
#include <unistd.h>
#endif

using namespace orbivane;
using namespace orbivane::testing;

namespace {

const QString kProgramFolder = QStringLiteral(ORBIVANE_PROGRAM_DIR);

class FakeWindow final : public RunWindow
{
public:
    QStringList rows;
    bool option6 = true;
    bool option7 = false;
    QString folder;
    QString degrees = QStringLiteral("90");
    bool upright = false;
    QString program = kProgramFolder;

    // What the window showed, in order.
    std::vector<double> values;
    QStringList texts;
    std::vector<bool> busy;
    // Runs whenever the bar gets a new text, as a user's click would while the run
    // lets window events run right after it.
    std::function<void(const QString &)> onText;

    ScriptedDialogs shown;

    int rowCount() const override { return int(rows.size()); }
    QString rowText(int index) const override { return rows.at(index - 1); }
    bool saveToChosenFolder() const override { return option6; }
    bool saveBesideOriginal() const override { return option7; }
    QString destinationFolder() const override { return folder; }
    QString signedDegrees() const override { return degrees; }
    bool uprightChosen() const override { return upright; }
    std::map<int, RowChoice> choices; // by 1-based row
    RowChoice rowChoice(int index) const override
    {
        const auto found = choices.find(index);
        return found == choices.end() ? RowChoice{} : found->second;
    }
    QString programFolder() const override { return program; }
    void setProgressValue(double percent) override { values.push_back(percent); }
    void setProgressText(const QString &text) override
    {
        texts.append(text);
        if (onText)
            onText(text);
    }
    void setBusyPointer(bool on) override { busy.push_back(on); }
    // Each change of the offer to stop, with the number of dialogs shown by then.
    void showRunning(bool on) override { running.push_back({on, shown.shown.size()}); }
    Dialogs &dialogs() override { return shown; }
    std::vector<std::pair<bool, size_t>> running;
    // Each row's outcome, in the order the run gave them, and as (1-based row, outcome).
    std::vector<FileResult> done;
    std::vector<std::pair<int, FileOutcome>> outcomes;
    void fileDone(const FileResult &result) override
    {
        done.push_back(result);
        outcomes.push_back({result.row + 1, result.outcome});
    }

    // Step numbers of the error boxes shown, in order.
    std::vector<int> reportedSteps() const { return shown.reportedSteps(); }
    // The messages that are not error boxes.
    QStringList messages() const
    {
        QStringList texts;
        for (const ShownDialog &dialog : shown.shown) {
            if (dialog.caption != QLatin1String("Application Error"))
                texts.append(dialog.text);
        }
        return texts;
    }
};

// A program folder of its own: the shipped tool files copied into folder/java.
bool copyToolFiles(const QString &folder)
{
    if (!QDir(folder).mkdir("java"))
        return false;
    for (const char16_t *name : kToolFiles) {
        const QString from = kProgramFolder + "/java/" + QString::fromUtf16(name);
        const QString to = folder + "/java/" + QString::fromUtf16(name);
        if (!QFile::copy(from, to))
            return false;
        QFile::setPermissions(to, QFile::permissions(from));
    }
    return true;
}

QList<int> turned(QList<int> rotations, int degrees)
{
    for (int &rotation : rotations)
        rotation = turnedRotation(rotation, degrees);
    return rotations;
}

// A temporary tree: work/ (TEMP for the test), in/ for sources, out/ for results.
class RunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFileInfo(kProgramFolder + "/java/pdfsam-console-2.3.1e.jar").isFile())
            << "the build makes the java folder beside the program";
        for (const char *name : {"temp", "in", "out"})
            ASSERT_TRUE(QDir(m_root.path()).mkdir(QString::fromUtf8(name)));
        ASSERT_TRUE(QDir().mkdir(work()));
        window.folder = out() + kPathSeparator;
    }

    // Native paths, as the window lists them.
    QString root() const { return QDir::toNativeSeparators(m_root.path()); }
    // The user's temporary folder (TEMP), and the program's work folder in it.
    QString temp() const { return root() + kPathSeparator + "temp"; }
    QString work() const { return workFolder(); }
    QString in() const { return root() + kPathSeparator + "in"; }
    QString out() const { return root() + kPathSeparator + "out"; }

    // A corpus file copied to folder/name; returns its path.
    QString put(const QString &corpusName, const QString &name, const QString &folder = {})
    {
        QString path = (folder.isEmpty() ? in() : folder) + kPathSeparator + name;
        writeBytes(path, readBytes(corpusFile(corpusName)));
        return path;
    }

    void start() { run.Start(window); }

    QStringList workFolderFiles() const
    {
        return QDir(work()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    FakeWindow window;
    RotationRun run;

private:
    QTemporaryDir m_root;
    ScopedWorkFolder m_env{temp()};
};

TEST_F(RunTest, ChecksShowOneMessageAndTouchNothing)
{
    const QString source = put("minimal.pdf", "a.pdf");
    const struct
    {
        QStringList rows;
        bool option7;
        QString folder;
        QString degrees;
        const char16_t *message;
    } cases[] = {
        // The list is tested before the folder and the angle.
        {{}, false, "/no/such/folder", "", kNoFilesText},
        {{source}, false, "/no/such/folder", "", kNoFolderText},
        // With "in folder of original file" the folder box is not looked at.
        {{source}, true, "", "", kNoDegreeText},
        {{source}, true, "/no/such/folder", "", kNoDegreeText},
    };
    for (const auto &c : cases) {
        FakeWindow checked;
        checked.rows = c.rows;
        checked.option6 = !c.option7;
        checked.option7 = c.option7;
        checked.folder = c.folder;
        checked.degrees = c.degrees;
        run.Start(checked);

        ASSERT_EQ(checked.shown.shown.size(), 1u);
        EXPECT_EQ(checked.shown.last().text, QString::fromUtf16(c.message));
        EXPECT_EQ(checked.shown.last().icon, MessageIcon::None);
        EXPECT_EQ(checked.shown.last().caption, applicationTitle());
        EXPECT_TRUE(checked.values.empty() && checked.texts.isEmpty() && checked.busy.empty());
    }
    EXPECT_TRUE(QDir(work()).isEmpty()) << "no tool folder copy before the checks pass";
    EXPECT_EQ(readBytes(source), readBytes(corpusFile("minimal.pdf")));
}

TEST_F(RunTest, RotatesIntoTheChosenFolderWithExactProgress)
{
    const QStringList names{"Scan 1.pdf", "Übersicht – März.pdf", "to-rotate.pdf"};
    const QStringList corpus{"minimal.pdf", "inherited-rotate.pdf", "to-rotate.pdf"};
    for (int i = 0; i < 3; ++i)
        window.rows.append(put(corpus[i], names[i]));
    window.degrees = QStringLiteral("-270");
    writeBytes(out() + "/Scan 1.pdf", "an earlier result, replaced without a question");

    start();

    EXPECT_EQ(window.messages(), QStringList{"Done."});
    EXPECT_EQ(window.shown.last().icon, MessageIcon::None);
    EXPECT_TRUE(window.reportedSteps().empty());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(readBytes(window.rows[i]), readBytes(corpusFile(corpus[i])));
        EXPECT_EQ(pageRotations(out() + u'/' + names[i]),
                  turned(pageRotations(corpusFile(corpus[i])), -270))
            << names[i].toStdString();
    }
    // i / N * 100 at the start of file i, unrounded; 0 afterwards.
    const std::vector<double> values{1.0 / 3.0 * 100.0, 2.0 / 3.0 * 100.0, 100.0, 0.0};
    EXPECT_EQ(window.values, values);
    EXPECT_EQ(window.texts,
              (QStringList{"Processing: Scan 1.pdf", "Processing: Übersicht – März.pdf",
                           "Processing: to-rotate.pdf", "Progress Bar"}));
    EXPECT_EQ(window.busy, (std::vector<bool>{true, true, true, false}));
    // The tool folder copy and the last batch file stay; nothing else is left behind.
    EXPECT_TRUE(QFileInfo(work() + "/java/pdfsam-console-2.3.1e.jar").isFile());
    EXPECT_EQ(readBytes(work() + "/java/executor.bat"),
              ConsoleToolCommandLine(work(), window.rows[2], out(), "all:-270").toUtf8());
    EXPECT_FALSE(QFileInfo::exists(work() + "/java/executor.err"));
    EXPECT_EQ(workFolderFiles(), QStringList{"orbivane-run.lock"});
}

TEST_F(RunTest, RotatesInPlaceWithoutACopyOfTheSource)
{
    window.rows = {put("to-rotate.pdf", "a b.pdf"), put("minimal.pdf", "ß.pdf")};
    window.option6 = false;
    window.option7 = true;
    window.folder.clear();
    window.degrees = QStringLiteral("180");

    start();

    EXPECT_EQ(window.messages(), QStringList{"Done."});
    EXPECT_EQ(pageRotations(window.rows[0]),
              turned(pageRotations(corpusFile("to-rotate.pdf")), 180));
    EXPECT_EQ(pageRotations(window.rows[1]), turned(pageRotations(corpusFile("minimal.pdf")), 180));
    // The tool read the source itself: no copy of it was made in the work folder.
    EXPECT_EQ(readBytes(work() + "/java/executor.bat"),
              ConsoleToolCommandLine(work(), window.rows[1], in(), "all:180").toUtf8());
    EXPECT_EQ(workFolderFiles(), QStringList{"orbivane-run.lock"});
    EXPECT_EQ(QDir(work()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"java"});
}

TEST_F(RunTest, TheSourceFolderWrittenAnotherWayIsStillInPlace)
{
    ASSERT_TRUE(QDir(root()).mkdir("sub"));
#ifdef _WIN32
    // Names on Windows ignore case and take either separator.
    const QString spellings[] = {in() + "\\.\\", in() + "\\\\", root() + "\\sub\\..\\in\\",
                                 QDir::fromNativeSeparators(in()) + "/", in().toUpper() + "\\"};
#else
    ASSERT_TRUE(QFile::link(in(), root() + "/link"));
    const QString spellings[] = {in() + "/./", in() + "//", root() + "/sub/../in/",
                                 root() + "/link/"};
#endif
    const QString source = put("minimal.pdf", "a.pdf");
    int expected = 0;
    for (const QString &folder : spellings) {
        FakeWindow sameFolder;
        sameFolder.rows = {source};
        sameFolder.folder = folder;
        run.Start(sameFolder);
        expected = (expected + 90) % 360;

        EXPECT_EQ(sameFolder.messages(), QStringList{"Done."}) << folder.toStdString();
        EXPECT_EQ(pageRotations(source), QList<int>{expected}) << folder.toStdString();
        // The tool was told to put its result where the source is: in place.
        EXPECT_TRUE(readBytes(work() + "/java/executor.bat")
                        .contains(QDir::fromNativeSeparators(source).toUtf8()));
    }
}

#ifdef _WIN32
// cmd.exe expands "%NAME%" in any argument, so such a name fails that file alone,
// with a reason the user can act on, before anything runs for it.
TEST_F(RunTest, APercentInANameFailsThatFileAloneOnWindows)
{
    const QString percent = put("minimal.pdf", "100%TEMP% sure.pdf");
    const QString plain = put("minimal.pdf", "plain.pdf");
    QDir(root()).mkdir("out %TEMP%");
    const QString ownName = "its name holds a \"%\", which Windows cannot hand";
    const QString folderName = "the output folder's name holds a \"%\"";
    const struct
    {
        bool inPlace;
        QString folder;
        QList<FailedFile> failed; // each with the start of its reason
    } cases[] = {
        {true, {}, {{percent, ownName}}},
        {false, root() + "\\out %TEMP%\\", {{percent, ownName}, {plain, folderName}}},
    };
    for (const auto &c : cases) {
        FakeWindow runWindow;
        runWindow.rows = {percent, plain};
        runWindow.option6 = !c.inPlace;
        runWindow.option7 = c.inPlace;
        runWindow.folder = c.folder;
        run.Start(runWindow);

        ASSERT_EQ(run.LastFailures().size(), std::size_t(c.failed.size()));
        for (std::size_t i = 0; i < run.LastFailures().size(); ++i) {
            EXPECT_EQ(run.LastFailures()[i].path, c.failed[int(i)].path);
            EXPECT_TRUE(run.LastFailures()[i].reason.startsWith(c.failed[int(i)].reason))
                << run.LastFailures()[i].reason.toStdString();
        }
        EXPECT_EQ(readBytes(percent), readBytes(corpusFile("minimal.pdf")));
        // Rotated once, by the in-place run only.
        EXPECT_EQ(pageRotations(plain), QList<int>{90});
        EXPECT_TRUE(QDir(root() + "\\out %TEMP%").isEmpty());
    }
}
#endif

TEST_F(RunTest, FailuresAreListedAndEverySourceStaysIntact)
{
    QDir(in()).mkdir("folder.pdf");
    window.rows = {put("minimal.pdf", "good.pdf"), put("20-pages.pdf", "locked.pdf"),
                   put("bad1.pdf", "text.pdf"), in() + "/missing.pdf", in() + "/folder.pdf"};
    window.option6 = false;
    window.option7 = true;

    start();

    EXPECT_EQ(pageRotations(window.rows[0]), QList<int>{90});
    EXPECT_EQ(readBytes(window.rows[1]), readBytes(corpusFile("20-pages.pdf")));
    EXPECT_EQ(readBytes(window.rows[2]), readBytes(corpusFile("bad1.pdf")));
    EXPECT_FALSE(QFileInfo::exists(window.rows[3]));
    EXPECT_TRUE(QFileInfo(window.rows[4]).isDir());

    ASSERT_EQ(run.LastFailures().size(), 4u);
    EXPECT_TRUE(run.LastFailures().front().reason.startsWith("password"))
        << "the tool's reason, not " << run.LastFailures().front().reason.toStdString();
    const QString summary = window.messages().value(0);
    EXPECT_TRUE(summary.startsWith("Done.\r\n\r\n4 files could not be rotated:"))
        << summary.toStdString();
    for (int i = 0; i < 4; ++i) {
        const FailedFile &failed = run.LastFailures()[i];
        EXPECT_EQ(failed.path, window.rows[i + 1]);
        // The reason is the tool's own line from its error output, without the work
        // copy's path, which the user never chose.
        EXPECT_FALSE(failed.reason.isEmpty());
        EXPECT_FALSE(failed.reason.startsWith("the console tool")) << failed.reason.toStdString();
        EXPECT_FALSE(failed.reason.contains(work())) << failed.reason.toStdString();
        EXPECT_TRUE(summary.contains(failed.path + ": " + failed.reason));
    }
    EXPECT_EQ(window.shown.last().icon, MessageIcon::Warning);
    EXPECT_EQ(workFolderFiles(), QStringList{"orbivane-run.lock"});
}

TEST_F(RunTest, ADestinationFolderRemovedDuringTheRunIsReported)
{
    window.rows = {put("minimal.pdf", "a.pdf"), put("to-rotate.pdf", "b.pdf")};
    window.onText = [&](const QString &text) {
        if (text == QLatin1String("Processing: b.pdf"))
            QDir(out()).removeRecursively();
    };

    start();

    EXPECT_EQ(readBytes(window.rows[1]), readBytes(corpusFile("to-rotate.pdf")));
    ASSERT_EQ(run.LastFailures().size(), 1u);
    EXPECT_EQ(run.LastFailures()[0].path, window.rows[1]);
    EXPECT_TRUE(window.messages().value(0).startsWith("Done.\r\n\r\n1 file could not be rotated:"));
}

// A failed rotation in place: the window itself never writes the source, so whatever
// another program saved there meanwhile stays, and no copy of it is left anywhere.
TEST_F(RunTest, AfterAFailureAnotherProgramsSaveStays)
{
    const struct
    {
        const char *name;
        std::function<int(const QString &output)> act;
        const char *reason;
        QByteArray after; // the source afterwards; empty: as it was
    } cases[] = {
        {"succeeds without a result", [](const QString &) { return 0; }, "left no result", {}},
        {"another program appends to the source",
         [](const QString &output) {
             QFile file(output);
             file.open(QIODevice::Append);
             file.write("% saved by another program\n");
             return 2;
         },
         "ended with exit code 2",
         readBytes(corpusFile("to-rotate.pdf")) + "% saved by another program\n"},
        {"another program saves a new version over it",
         [](const QString &output) {
             writeBytes(output + ".new", "%PDF-1.7 new version");
             QFile::remove(output);
             QFile::rename(output + ".new", output);
             return 2;
         },
         "ended with exit code 2", "%PDF-1.7 new version"},
    };
    for (const auto &c : cases) {
        const QString source = put("to-rotate.pdf", "a.pdf");
        RotationRun faulty([&](const ToolRequest &request, ErrorTrap &, const StopQuery &) {
            EXPECT_EQ(request.input, source) << "the tool reads the source itself";
            return ToolOutcome{c.act(request.outputFolder + "/a.pdf"), {}, {}};
        });
        FakeWindow inPlace;
        inPlace.rows = {source};
        inPlace.option6 = false;
        inPlace.option7 = true;
        faulty.Start(inPlace);

        const QByteArray original = readBytes(corpusFile("to-rotate.pdf"));
        EXPECT_EQ(readBytes(source), c.after.isEmpty() ? original : c.after) << c.name;
        ASSERT_EQ(faulty.LastFailures().size(), 1u) << c.name;
        EXPECT_TRUE(faulty.LastFailures()[0].reason.contains(c.reason)) << c.name;
        EXPECT_EQ(QDir(work()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                  (QStringList{"java", "orbivane-run.lock"}))
            << c.name;
    }
}

// The work folder and the tool folder cannot be used: every file is reported, every
// source stays as it was, and the failing steps show in the error report.
TEST_F(RunTest, WithoutAUsableToolEveryFileIsReportedAndKept)
{
    QTemporaryDir emptyProgram;
    const struct
    {
        const char *name;
        QString temp;
        QString programFolder;
        std::vector<int> steps;
    } cases[] = {
        {"work folder missing", root() + "/gone", kProgramFolder, {108, 162, 162}},
        {"no java folder beside the program", temp(), emptyProgram.path(), {108, 162, 162}},
    };
    for (const auto &c : cases) {
        ScopedWorkFolder temp(c.temp);
        FakeWindow broken;
        broken.rows = {put("minimal.pdf", "a.pdf"), put("to-rotate.pdf", "b.pdf")};
        broken.option6 = false;
        broken.option7 = true;
        broken.program = c.programFolder;
        run.Start(broken);

        EXPECT_EQ(broken.reportedSteps(), c.steps) << c.name;
        EXPECT_EQ(readBytes(broken.rows[0]), readBytes(corpusFile("minimal.pdf"))) << c.name;
        EXPECT_EQ(readBytes(broken.rows[1]), readBytes(corpusFile("to-rotate.pdf"))) << c.name;
        EXPECT_TRUE(
            broken.messages().value(0).startsWith("Done.\r\n\r\n2 files could not be rotated:"))
            << c.name;
    }
}

TEST_F(RunTest, ToolFolderIsCopiedOnlyWhenMissingWithoutTheToolOrOutdated)
{
    QTemporaryDir program;
    ASSERT_TRUE(copyToolFiles(program.path()));
    window.program = program.path();
    window.rows = {put("minimal.pdf", "a.pdf")};
    const QString added = program.path() + "/java/added later.txt";
    const QString copied = work() + "/java/added later.txt";

    start();
    writeBytes(added, "x");
    start();
    EXPECT_FALSE(QFileInfo::exists(copied)) << "a usable copy is reused";

    QFile::remove(work() + "/java/pdfsam-console-2.3.1e.jar");
    start();
    EXPECT_TRUE(QFileInfo::exists(copied)) << "a copy without the tool is copied over";

    // A copy left by another version of the program: its start script differs.
    const QString script = work() + "/java/run-console.bat";
    writeBytes(script, readBytes(script) + "# an older version\n");
    QFile::remove(copied);
    start();
    EXPECT_TRUE(QFileInfo::exists(copied)) << "an outdated copy is copied over";
    EXPECT_EQ(readBytes(script), readBytes(program.path() + "/java/run-console.bat"));
    EXPECT_EQ(window.messages(), (QStringList{"Done.", "Done.", "Done.", "Done."}));
}

#ifndef Q_OS_WIN // POSIX only
// Someone else's files in a shared work folder are never run.
TEST_F(RunTest, AToolFolderOthersMayChangeIsNotRun)
{
    window.rows = {put("minimal.pdf", "a.pdf")};
    start(); // makes the copy
    QFile::setPermissions(work() + "/java/run-console.bat",
                          QFile::permissions(work() + "/java/run-console.bat") | QFile::WriteOther);
    QFile::remove(out() + "/a.pdf");

    start();

    EXPECT_FALSE(QFileInfo::exists(out() + "/a.pdf"));
    ASSERT_EQ(run.LastFailures().size(), 1u);
    EXPECT_TRUE(run.LastFailures()[0].reason.contains("may be changed by others"));
}
#endif

TEST_F(RunTest, ASecondClickAndChangesDuringTheRunChangeNothing)
{
    const QString elsewhere = root() + "/elsewhere";
    QDir(root()).mkdir("elsewhere");
    window.rows = {put("minimal.pdf", "a.pdf"), put("minimal.pdf", "b.pdf"),
                   put("minimal.pdf", "c.pdf")};
    window.onText = [&](const QString &text) {
        if (text != QLatin1String("Processing: a.pdf"))
            return;
        run.Start(window); // the user presses "Start Rotating" again
        window.rows = {window.rows[2]};
        window.option6 = false;
        window.option7 = true;
        window.folder = elsewhere;
        window.degrees = QStringLiteral("180");
    };

    start();

    EXPECT_EQ(window.messages(), QStringList{"Done."}) << "one run, one final message";
    for (const char *name : {"a.pdf", "b.pdf", "c.pdf"}) {
        EXPECT_EQ(pageRotations(out() + '/' + name), QList<int>{90}) << name;
        EXPECT_EQ(readBytes(in() + '/' + name), readBytes(corpusFile("minimal.pdf"))) << name;
    }
    EXPECT_TRUE(QDir(elsewhere).isEmpty());
}

TEST_F(RunTest, AFileListedTwiceIsRotatedOnce)
{
    const QString source = put("minimal.pdf", "a.pdf");
    window.rows = {source, in() + "/./a.pdf", source};
    window.option6 = false;
    window.option7 = true;

    start();

    EXPECT_EQ(window.messages(), QStringList{"Done."});
    EXPECT_EQ(pageRotations(source), QList<int>{90});
}

TEST_F(RunTest, AResultNeverReplacesAnotherListedFile)
{
    // Into in/: in/x.pdf is rotated in place and keeps its name, though other/x.pdf
    // comes first in the list; other/x.pdf's result takes the next free name.
    QDir(root()).mkdir("other");
    window.rows = {put("to-rotate.pdf", "x.pdf", root() + "/other"), put("minimal.pdf", "x.pdf")};
    window.folder = in();

    start();

    EXPECT_EQ(readBytes(window.rows[0]), readBytes(corpusFile("to-rotate.pdf")));
    EXPECT_EQ(pageRotations(window.rows[1]), QList<int>{90});
    EXPECT_EQ(pageRotations(in() + "/x (2).pdf"),
              turned(pageRotations(corpusFile("to-rotate.pdf")), 90));
    EXPECT_TRUE(run.LastFailures().empty());
    EXPECT_EQ(window.messages().value(0),
              "Done.\r\n\r\n1 result was saved under another name, because files of the same "
              "name came from different folders:\r\n"
                  + window.rows[0] + ": saved as x (2).pdf");
}

// Files of one name from several folders into one folder: each gets a result of its
// own, whatever the order in which they finish; a result left by an earlier run is
// replaced as before.
TEST_F(RunTest, FilesOfTheSameNameFromSeveralFoldersEachGetAResult)
{
    QStringList rows;
    for (const char *folder : {"a", "b", "c"}) {
        QDir(in()).mkdir(folder);
        rows.append(put(folder == QByteArray("b") ? "to-rotate.pdf" : "minimal.pdf", "scan.pdf",
                        in() + '/' + folder));
    }
    // Its own name is kept even though a renamed result would come first to it.
    QDir(in()).mkdir("d");
    rows.append(put("minimal.pdf", "scan (2).pdf", in() + "/d"));
    writeBytes(out() + "/scan (3).pdf", "an earlier run's result");
    window.rows = rows;

    start();

    EXPECT_EQ(QDir(out()).entryList(QDir::Files, QDir::Name),
              (QStringList{"scan (2).pdf", "scan (3).pdf", "scan (4).pdf", "scan.pdf"}));
    EXPECT_EQ(pageRotations(out() + "/scan (3).pdf"),
              turned(pageRotations(corpusFile("to-rotate.pdf")), 90))
        << "b's result";
    EXPECT_EQ(pageRotations(out() + "/scan (4).pdf"), QList<int>{90}) << "c's result";
    EXPECT_EQ(run.LastRenamedResults().size(), 2u);
    EXPECT_EQ(run.LastRotatedCount(), 4);
    EXPECT_TRUE(window.messages().value(0).startsWith(
        "Done.\r\n\r\n2 results were saved under another name"));
}

// A folder that cannot be written to is one message before any file, not a failure for
// each of them.
TEST_F(RunTest, AnUnwritableFolderIsOneMessageBeforeAnyFile)
{
    window.rows = {put("minimal.pdf", "a.pdf"), put("minimal.pdf", "b.pdf")};
#ifdef Q_OS_WIN
    GTEST_SKIP() << "a folder's write permission is an access list on Windows";
#else
    // Permission bits do not hold root back; /proc takes no new file from anyone.
    const bool root = ::geteuid() == 0;
    window.folder = root ? QStringLiteral("/proc") : out();
    QFile::setPermissions(out(), QFile::ReadOwner | QFile::ExeOwner);
    start();
    QFile::setPermissions(out(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    EXPECT_EQ(window.messages(), QStringList{QString::fromUtf16(kUnwritableFolderText)});
    EXPECT_TRUE(window.texts.filter("Processing").isEmpty());
    EXPECT_TRUE(QDir(out()).entryList(QDir::Files | QDir::Hidden).isEmpty());
#endif
}

#ifndef Q_OS_WIN // modes, owners and a second account are POSIX's here
// The work folder is the user's alone and holds only the program's own files: made
// 0700, no copy of a source in it, and the user's own files in the temporary folder
// left alone.
TEST_F(RunTest, TheWorkFolderIsPrivateAndTouchesNothingOfTheUsers)
{
    QFile::setPermissions(work(), QFile::permissions(work()) | QFile::ReadOther | QFile::ExeOther);
    writeBytes(temp() + "/a.pdf", "the user's own file of that name");
    window.rows = {put("minimal.pdf", "a.pdf")};
    window.option6 = false;
    window.option7 = true;
    start();

    EXPECT_EQ(window.messages(), QStringList{"Done."});
    // The user's bits (0x0700) only; no group's or other's (0x0077).
    EXPECT_EQ(QFile::permissions(work()) & 0x0777, 0x0700);
    EXPECT_EQ(readBytes(temp() + "/a.pdf"), "the user's own file of that name");
    EXPECT_EQ(QDir(work()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"java"});
    EXPECT_EQ(pageRotations(window.rows[0]), QList<int>{90});
}

// A work folder of the user's name that another account made first is never entered:
// every file says why, and nothing is written there.
TEST_F(RunTest, AWorkFolderOfAnotherAccountIsNotUsed)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make a folder another account owns";
    ASSERT_EQ(::chown(QFile::encodeName(work()).constData(), 65534, 65534), 0);
    QFile::setPermissions(work(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                      | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
    window.rows = {put("minimal.pdf", "a.pdf")};

    start();

    EXPECT_TRUE(QDir(work()).isEmpty());
    ASSERT_EQ(run.LastFailures().size(), 1u);
    EXPECT_TRUE(run.LastFailures()[0].reason.contains(work() + " belongs to another user"))
        << run.LastFailures()[0].reason.toStdString();
    EXPECT_EQ(readBytes(window.rows[0]), readBytes(corpusFile("minimal.pdf")));
}
#endif

// Files that live in the work folder itself are neither deleted as work copies nor
// as leftovers.
TEST_F(RunTest, FilesInTheWorkFolderSurvive)
{
    const QString source = put("minimal.pdf", "a.pdf", work());
    FakeWindow inPlace;
    inPlace.rows = {source};
    inPlace.option6 = false;
    inPlace.option7 = true;
    run.Start(inPlace);
    EXPECT_EQ(pageRotations(source), QList<int>{90});

    window.rows = {put("minimal.pdf", "b.pdf")};
    window.folder = work();
    start();
    EXPECT_EQ(pageRotations(work() + "/b.pdf"), QList<int>{90});
    EXPECT_EQ(inPlace.messages(), QStringList{"Done."});
    EXPECT_EQ(window.messages(), QStringList{"Done."});
}

TEST_F(RunTest, WaitsForAnotherProgramsRunInTheSameWorkFolder)
{
    WorkFolderLock other;
    ASSERT_EQ(other.tryTake(work()), WorkFolderLock::Attempt::Taken);
    window.rows = {put("minimal.pdf", "a.pdf")};
    bool processedWhileHeld = false;
    window.onText = [&](const QString &text) {
        if (text.startsWith("Processing") && other.held())
            processedWhileHeld = true;
    };
    QTimer::singleShot(300, [&] { other.release(); });

    start();

    EXPECT_FALSE(processedWhileHeld);
    EXPECT_EQ(window.texts.value(0), QString::fromUtf16(kWaitingText));
    EXPECT_EQ(window.messages(), QStringList{"Done."});
    EXPECT_EQ(pageRotations(out() + "/a.pdf"), QList<int>{90});
}

TEST(WorkFolderLock, TwoHoldersExcludeEachOther)
{
    QTemporaryDir folder;
    WorkFolderLock first;
    WorkFolderLock second;
    EXPECT_EQ(first.tryTake(folder.path()), WorkFolderLock::Attempt::Taken);
    EXPECT_EQ(second.tryTake(folder.path()), WorkFolderLock::Attempt::Busy);
    first.release();
    EXPECT_EQ(second.tryTake(folder.path()), WorkFolderLock::Attempt::Taken);
    EXPECT_EQ(first.tryTake(folder.path() + "/missing"), WorkFolderLock::Attempt::Unavailable);
}

TEST_F(RunTest, AFailingStepIsReportedAndTheSameFileGoesOn)
{
    window.rows = {put("minimal.pdf", "a.pdf"), put("minimal.pdf", "b.pdf")};
    window.onText = [](const QString &text) {
        if (text == QLatin1String("Processing: a.pdf"))
            throw AppError::standard(ErrorNumber::OutOfMemory);
    };

    start();

    EXPECT_EQ(window.reportedSteps(), std::vector<int>{120});
    EXPECT_TRUE(window.shown.shown.front().text.startsWith(
        "Out of memory\r\nin Orbivane2021/08/31.Form1.PushButton2_Click at line 120"));
    EXPECT_EQ(window.messages(), QStringList{"Done."});
    EXPECT_EQ(pageRotations(out() + "/a.pdf"), QList<int>{90});
    EXPECT_EQ(pageRotations(out() + "/b.pdf"), QList<int>{90});
}

// A stop asked for while a file is being rotated ends the run after that file: the
// file is finished, later ones are not touched, and the message counts both.
TEST_F(RunTest, AStopLeavesTheFileWhoseTurnItIsAndAllAfterIt)
{
    const QString bad = in() + "/bad.pdf";
    writeBytes(bad, "not a PDF at all");
    window.rows = {put("to-rotate.pdf", "a.pdf"), bad, put("minimal.pdf", "c.pdf"),
                   put("inherited-rotate.pdf", "d.pdf"), put("minimal.pdf", "e.pdf")};
    window.option6 = false;
    window.option7 = true; // in place: a stop must never leave a source half-replaced
    window.onText = [&](const QString &text) {
        if (text == QLatin1String("Processing: c.pdf"))
            run.RequestStop();
    };

    start();

    EXPECT_EQ(pageRotations(window.rows[0]),
              turned(pageRotations(corpusFile("to-rotate.pdf")), 90));
    EXPECT_EQ(readBytes(bad), "not a PDF at all");
    EXPECT_EQ(readBytes(window.rows[2]), readBytes(corpusFile("minimal.pdf")));
    EXPECT_EQ(readBytes(window.rows[3]), readBytes(corpusFile("inherited-rotate.pdf")));
    EXPECT_EQ(readBytes(window.rows[4]), readBytes(corpusFile("minimal.pdf")));
    EXPECT_FALSE(window.texts.contains("Processing: d.pdf"));

    EXPECT_EQ(run.LastRotatedCount(), 1);
    EXPECT_EQ(run.LastNotStartedCount(), 3);
    EXPECT_EQ(window.outcomes,
              (std::vector<std::pair<int, FileOutcome>>{{1, FileOutcome::Rotated},
                                                        {2, FileOutcome::Failed},
                                                        {3, FileOutcome::NotStarted},
                                                        {4, FileOutcome::NotStarted},
                                                        {5, FileOutcome::NotStarted}}));
    ASSERT_EQ(run.LastFailures().size(), 1u);
    ASSERT_EQ(window.messages().size(), 1);
    EXPECT_TRUE(window.messages()[0].startsWith(
        "Stopped. 1 file was rotated, 3 were not started.\r\n\r\n1 file could not be rotated:\r\n"
        + bad + ": "));
    EXPECT_EQ(window.shown.last().icon, MessageIcon::Warning);
    // The window is back to idle before the message shows.
    EXPECT_EQ(window.running, (std::vector<std::pair<bool, size_t>>{{true, 0}, {false, 0}}));
    EXPECT_EQ(window.values.back(), 0.0);
    EXPECT_EQ(window.texts.back(), "Progress Bar");
    EXPECT_EQ(window.busy.back(), false);
    EXPECT_TRUE(workFolderFiles() == QStringList{"orbivane-run.lock"}) << "no work copy left";
    EXPECT_FALSE(run.InProgress());
    EXPECT_FALSE(run.StopRequested());
}

// Every row gets its outcome once, as its file is done: rotated, failed with the reason
// the summary gives, stopped, or not started; a row of a file listed before shares
// that row's outcome.
TEST_F(RunTest, EveryRowHearsItsOutcome)
{
    const QString bad = in() + "/bad.pdf";
    writeBytes(bad, "not a PDF at all");
    const QString a = put("minimal.pdf", "a.pdf");
    window.rows = {a, bad, in() + "/./a.pdf", put("minimal.pdf", "c.pdf"),
                   put("minimal.pdf", "d.pdf")};
    window.onText = [&](const QString &text) {
        if (text == QLatin1String("Processing: c.pdf"))
            run.RequestStop();
    };

    start();

    using enum FileOutcome;
    const std::vector<std::pair<QString, FileOutcome>> expected{{a, Rotated},
                                                                {bad, Failed},
                                                                {window.rows[2], Rotated},
                                                                {window.rows[3], NotStarted},
                                                                {window.rows[4], NotStarted}};
    ASSERT_EQ(window.done.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(window.done[i].row, int(i));
        EXPECT_EQ(window.done[i].source, expected[i].first);
        EXPECT_EQ(window.done[i].outcome, expected[i].second) << i;
    }
    ASSERT_EQ(run.LastFailures().size(), 1u);
    EXPECT_EQ(window.done[1].reason, run.LastFailures()[0].reason);
    EXPECT_FALSE(window.done[1].reason.isEmpty());
    EXPECT_EQ(run.LastFileResults().size(), expected.size());
    EXPECT_EQ(run.LastRotatedCount(), 1);
}

TEST_F(RunTest, WhenAStopTakesEffect)
{
    const struct
    {
        const char *stopAt; // the bar text at which the user stops
        int rotated;
        int notStarted;
        const char *message;
    } cases[] = {
        {"Processing: a.pdf", 0, 3, "Stopped. 0 files were rotated, 3 were not started."},
        {"Processing: b.pdf", 1, 2, "Stopped. 1 file was rotated, 2 were not started."},
        {"Processing: c.pdf", 2, 1, "Stopped. 2 files were rotated, 1 was not started."},
        // While waiting for another program's run: no file is started at all.
        {"Waiting for another rotation run to finish...", 0, 3,
         "Stopped. 0 files were rotated, 3 were not started."},
    };
    for (const auto &c : cases) {
        FakeWindow stopped;
        stopped.folder = out();
        stopped.rows = {put("minimal.pdf", "a.pdf"), put("minimal.pdf", "b.pdf"),
                        put("minimal.pdf", "c.pdf")};
        for (const QString &name : QDir(out()).entryList(QDir::Files))
            QFile::remove(out() + '/' + name);
        WorkFolderLock other;
        if (QByteArray(c.stopAt).startsWith("Waiting")) {
            ASSERT_EQ(other.tryTake(work()), WorkFolderLock::Attempt::Taken);
        }
        stopped.onText = [&](const QString &text) {
            if (text == QLatin1String(c.stopAt))
                run.RequestStop();
        };

        run.Start(stopped);

        EXPECT_EQ(stopped.messages(), QStringList{c.message}) << c.stopAt;
        EXPECT_EQ(stopped.shown.last().icon, MessageIcon::None) << c.stopAt;
        EXPECT_EQ(run.LastRotatedCount(), c.rotated) << c.stopAt;
        EXPECT_EQ(run.LastNotStartedCount(), c.notStarted) << c.stopAt;
        EXPECT_EQ(QDir(out()).entryList(QDir::Files).size(), c.rotated) << c.stopAt;
    }
    // Asked for with no run going, a stop is forgotten, not kept for the next run.
    run.RequestStop();
    window.rows = {put("minimal.pdf", "z.pdf")};
    start();
    EXPECT_EQ(window.messages(), QStringList{"Done."});
}

#ifndef Q_OS_WIN // the stand-in tool is a shell script
// True once process pid has ended: gone, or a zombie that nobody reaped yet (an
// orphan's new parent may be slow to). A killed process may take a moment to go.
bool processEnds(const QByteArray &pid)
{
    for (int look = 0; look < 500; ++look) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(QString::fromLatin1(pid)));
        if (!stat.open(QIODevice::ReadOnly))
            return true;
        const QByteArray fields = stat.readAll();
        const qsizetype afterName = fields.lastIndexOf(')');
        if (afterName >= 0 && fields.mid(afterName + 2, 1) == "Z")
            return true;
        QThread::msleep(10);
    }
    return false;
}

// A stop while the tool works on a long file ends the tool and what it started at once,
// leaves that file as it was, and starts no other.
TEST_F(RunTest, AStopEndsTheToolInTheMiddleOfAFile)
{
    // A tool that stands for a long scan: it and a process it starts wait for a minute.
    QTemporaryDir program;
    ASSERT_TRUE(copyToolFiles(program.path()));
    const QString pids = root();
    writeScript(program.path() + "/java/pdfsam-console-2.3.1e.jar",
                "case \"$2\" in *long*)\n"
                "  echo $$ > '"
                    + QFile::encodeName(pids)
                    + "/tool.pid'\n"
                      "  sleep 60 & echo $! > '"
                    + QFile::encodeName(pids)
                    + "/child.pid'\n"
                      "  wait; exit 0;;\n"
                      "esac\n"
                      "exec '"
                    + QFile::encodeName(kProgramFolder)
                    + "/java/pdfsam-console-2.3.1e.jar' \"$@\"\n");
    window.program = program.path();
    window.option6 = false;
    window.option7 = true;
    window.rows = {put("minimal.pdf", "a.pdf"), put("to-rotate.pdf", "long scan.pdf"),
                   put("minimal.pdf", "c.pdf")};
    // The user stops once the long file's tool is under way.
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        if (QFileInfo::exists(pids + "/child.pid"))
            run.RequestStop();
    });
    user.start(20);

    start();

    EXPECT_EQ(pageRotations(window.rows[0]), QList<int>{90});
    EXPECT_EQ(readBytes(window.rows[1]), readBytes(corpusFile("to-rotate.pdf")));
    EXPECT_EQ(readBytes(window.rows[2]), readBytes(corpusFile("minimal.pdf")));
    for (const char *name : {"/tool.pid", "/child.pid"}) {
        const QByteArray pid = readBytes(pids + name).trimmed();
        ASSERT_FALSE(pid.isEmpty()) << name;
        EXPECT_TRUE(processEnds(pid)) << name << " still runs";
    }
    EXPECT_EQ(window.messages(),
              QStringList{"Stopped. 1 file was rotated; \"long scan.pdf\" was stopped and left as "
                          "it was; 1 was not started."});
    EXPECT_EQ(window.outcomes,
              (std::vector<std::pair<int, FileOutcome>>{{1, FileOutcome::Rotated},
                                                        {2, FileOutcome::Stopped},
                                                        {3, FileOutcome::NotStarted}}));
    EXPECT_TRUE(workFolderFiles() == QStringList{"orbivane-run.lock"}) << "no work copy left";
}
#endif

// In place, a file with nothing to turn is left exactly as it was, time included, and
// counts as done.
TEST_F(RunTest, AFileWithNothingToTurnIsLeftUntouchedInPlace)
{
    window.degrees.clear();
    window.upright = true;
    window.option6 = false;
    window.option7 = true;
    const QString upright = put("form-filled-by-acrobat.pdf", "upright.pdf");
    {
        QFile file(upright);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.setFileTime(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)),
                         QFileDevice::FileModificationTime);
    }
    const QDateTime before = QFileInfo(upright).lastModified();
    window.rows = {upright};

    start();

    EXPECT_TRUE(run.LastFailures().empty());
    EXPECT_EQ(run.LastRotatedCount(), 1);
    EXPECT_EQ(readBytes(upright), readBytes(corpusFile("form-filled-by-acrobat.pdf")));
    EXPECT_EQ(QFileInfo(upright).lastModified(), before);
}

// "Upright (automatic)" with no angle chosen: the tool turns the page whose text runs
// up the page, leaves the blank one, and the final message says which file had pages
// it could not judge; a file judged throughout gets no line. In place, too.
TEST_F(RunTest, UprightTurnsWhatTheContentSaysAndNamesThePagesItLeft)
{
    window.degrees.clear();
    window.upright = true;
    const QString mixed = put("sideways-text-and-blank.pdf", "mixed.pdf");
    const QString plain = put("form-filled-by-acrobat.pdf", "plain.pdf");
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "in place" : "into a folder");
        window.rows = {mixed, plain};
        window.option6 = !inPlace;
        window.option7 = inPlace;
        window.shown.shown.clear();
        start();
        EXPECT_EQ(pageRotations(inPlace ? mixed : out() + "/mixed.pdf"), (QList<int>{90, 0}));
        ASSERT_EQ(window.messages().size(), 1);
        EXPECT_EQ(window.messages()[0].toStdString(),
                  QStringLiteral("Done.\r\n\r\nUpright: 1 page turned in 2 files.\r\nPages that "
                                 "could not be judged were left as they were:\r\n%1: 1 page "
                                 "turned, 1 page could not be judged")
                      .arg(mixed)
                      .toStdString());
        ASSERT_EQ(run.LastUprightFiles().size(), 2u);
        EXPECT_EQ(run.LastUprightFiles()[1].path, plain);
    }
}

// Rows with choices of their own: a duplex scan's odd pages one way and even pages the
// other, a range at its own angle; a row without choices in the same run is rotated by
// the window's angle as ever; a rule naming pages the file lacks fails that file only,
// and a damaged rule never reaches the tool.
TEST_F(RunTest, RowsWithTheirOwnPagesAndAngle)
{
    window.degrees = QStringLiteral("180");
    window.rows = {put("to-rotate.pdf", "duplex.pdf"), put("to-rotate.pdf", "range.pdf"),
                   put("to-rotate.pdf", "plain.pdf"), put("minimal.pdf", "short.pdf"),
                   put("minimal.pdf", "damaged.pdf")};
    window.choices = {{1, {"odd:90,even:-90", ""}},
                      {2, {"2-3,19-", "-90"}},
                      {4, {"2-", ""}},
                      {5, {"1\" -o \"/", ""}}};
    const QList<int> before = pageRotations(window.rows[0]);
    ASSERT_EQ(before.size(), 20);
    start();

    QList<int> duplex, range;
    for (int page = 1; page <= 20; ++page) {
        duplex.append(turnedRotation(before[page - 1], page % 2 ? 90 : -90));
        const bool inRange = page == 2 || page == 3 || page >= 19;
        range.append(inRange ? turnedRotation(before[page - 1], -90) : before[page - 1]);
    }
    EXPECT_EQ(pageRotations(out() + "/duplex.pdf"), duplex);
    EXPECT_EQ(pageRotations(out() + "/range.pdf"), range);
    EXPECT_EQ(pageRotations(out() + "/plain.pdf"), turned(before, 180));
    EXPECT_FALSE(QFileInfo::exists(out() + "/short.pdf"));
    EXPECT_FALSE(QFileInfo::exists(out() + "/damaged.pdf"));
    ASSERT_EQ(run.LastFailures().size(), 2u);
    EXPECT_EQ(run.LastFailures()[0].path, window.rows[3]);
    EXPECT_TRUE(run.LastFailures()[0].reason.contains("page 2 is beyond the last page, 1"))
        << run.LastFailures()[0].reason.toStdString();
    EXPECT_EQ(run.LastFailures()[1].path, window.rows[4]);
    EXPECT_TRUE(run.LastFailures()[1].reason.startsWith("its pages to rotate cannot be used"));
}

TEST(RunSummaryText, CountsAndListsTheFailures)
{
    EXPECT_EQ(RunSummaryText({}), "Done.");
    EXPECT_EQ(RunSummaryText({{"/a.pdf", "not a PDF"}}),
              "Done.\r\n\r\n1 file could not be rotated:\r\n/a.pdf: not a PDF");
    std::vector<FailedFile> many;
    for (int i = 1; i <= 20; ++i)
        many.push_back({QStringLiteral("/f%1.pdf").arg(i), "gone"});
    const QString summary = RunSummaryText(many);
    EXPECT_TRUE(summary.startsWith("Done.\r\n\r\n20 files could not be rotated:\r\n/f1.pdf: gone"));
    EXPECT_TRUE(summary.contains("/f15.pdf: gone"));
    EXPECT_FALSE(summary.contains("/f16.pdf"));
    EXPECT_TRUE(summary.endsWith("\r\n... and 5 more."));

    EXPECT_EQ(StoppedRunSummaryText(0, 1, {}), "Stopped. 0 files were rotated, 1 was not started.");
    EXPECT_EQ(StoppedRunSummaryText(1, 7, {{"/a.pdf", "not a PDF"}}),
              "Stopped. 1 file was rotated, 7 were not started."
              "\r\n\r\n1 file could not be rotated:\r\n/a.pdf: not a PDF");
}

// The tool's result line is read for what upright did and whether the file stayed as
// it was, wherever its prose puts it; without one, the first line is the reason, also a
// line that only looks like a result.
TEST(ToolOutput, TheResultLineIsReadAndProseIsTheReason)
{
    struct Case
    {
        std::string said;
        std::optional<std::pair<int, int>> counts;
        bool unchanged;
        const char *reason;
    };
    const char *const upright = "upright: /a (pages 1).pdf: 1 page turned, 3 pages could not be "
                                "judged (pages 3-4,9)\n";
    const std::vector<Case> cases{
        {"{\"dryRun\":false,\"output\":\"/o/a.pdf\",\"unchanged\":false,\"turned\":2,"
         "\"unjudged\":[],\"uprightTurned\":2}\n",
         std::pair{2, 0}, false, ""},
        {(std::string(upright)
          + "{\"dryRun\":false,\"output\":\"/o/a (pages 1).pdf\",\"unchanged\":false,"
            "\"turned\":1,\"unjudged\":[3,4,9],\"uprightTurned\":1}\n"),
         std::pair{1, 3}, false, ""},
        {"warning: /a.pdf: damaged file recovered and rotated (1 warning)\n{\"dryRun\":false,"
         "\"output\":\"/o/a.pdf\",\"unchanged\":false,\"turned\":20,\"unjudged\":[]}\n",
         std::nullopt, false, ""},
        {"note: /a.pdf: no page needed turning\n{\"dryRun\":false,\"output\":\"/a.pdf\","
         "\"unchanged\":true,\"turned\":0,\"unjudged\":[]}",
         std::nullopt, true, ""},
        {"error: /a.pdf: not a PDF file\n", std::nullopt, false, "error: /a.pdf: not a PDF file"},
        {upright, std::nullopt, false,
         "upright: /a (pages 1).pdf: 1 page turned, 3 pages could not be judged (pages 3-4,9)"},
        {"{\"turned\":1,\"unjudged\":[]}\n", std::nullopt, false, "{\"turned\":1,\"unjudged\":[]}"},
    };
    QTemporaryDir folder;
    for (const Case &c : cases) {
        const QString path = folder.path() + "/said.txt";
        writeBytes(path, QByteArray::fromStdString(c.said));
        ToolOutcome outcome;
        ReadToolOutput(path, outcome);
        ASSERT_EQ(outcome.upright.has_value(), c.counts.has_value()) << c.said;
        if (c.counts) {
            EXPECT_EQ(outcome.upright->turned, c.counts->first) << c.said;
            EXPECT_EQ(outcome.upright->unjudged, c.counts->second) << c.said;
        }
        EXPECT_EQ(outcome.unchanged, c.unchanged) << c.said;
        EXPECT_EQ(outcome.reason.toStdString(), c.reason) << c.said;
    }
}

TEST(RunSummaryText, SaysWhatUprightDidBeforeTheFailures)
{
    const std::vector<UprightFile> judged{{"/a.pdf", {3, 0}}, {"/b.pdf", {1, 0}}};
    EXPECT_EQ(RunSummaryText({}, judged), "Done.\r\n\r\nUpright: 4 pages turned in 2 files.");
    const std::vector<UprightFile> partly{{"/a.pdf", {1, 0}}, {"/b.pdf", {0, 1}}};
    EXPECT_EQ(RunSummaryText({{"/c.pdf", "not a PDF"}}, partly),
              "Done.\r\n\r\nUpright: 1 page turned in 2 files."
              "\r\nPages that could not be judged were left as they were:"
              "\r\n/b.pdf: 0 pages turned, 1 page could not be judged"
              "\r\n\r\n1 file could not be rotated:\r\n/c.pdf: not a PDF");
    EXPECT_EQ(StoppedRunSummaryText(1, 2, {}, {{"/a.pdf", {2, 5}}}),
              "Stopped. 1 file was rotated, 2 were not started."
              "\r\n\r\nUpright: 2 pages turned in 1 file."
              "\r\nPages that could not be judged were left as they were:"
              "\r\n/a.pdf: 2 pages turned, 5 pages could not be judged");
    std::vector<UprightFile> many;
    for (int i = 1; i <= 16; ++i)
        many.push_back({QStringLiteral("/f%1.pdf").arg(i), {0, 1}});
    EXPECT_TRUE(RunSummaryText({}, many).endsWith("/f15.pdf: 0 pages turned, 1 page could not "
                                                  "be judged\r\n... and 1 more."));
}

} // namespace
