// Start-up of the main window (Form_Load) with the assets the build makes, and its
// failure paths with damaged settings and files.
#include "appfixture.h"

#include "core/apperror.h"
#include "core/apptitle.h"
#include "core/pathfiles.h"
#include "ui/filelistview.h"
#ifdef Q_OS_UNIX
#include "support/fifowatch.h"
#include "support/testfiles.h"
#endif

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace orbivane;
using namespace orbivane::testing;

namespace {

// The colour the skin gives the window and its options, taken from the application palette on each
// call so the tests compare against whatever palette is current.
QColor buttonFace()
{
    return QApplication::palette().color(QPalette::Button);
}

// A first start with a skin, a pointer and an icon shipped: no message, the skin is called in a
// fixed order, and the defaults a first start chooses are shown and written to the settings.
TEST_F(AppTest, FirstStartWithSkinAndPointer)
{
    // Shipped paths are relative to program(), as the first recorded skin call shows with
    // program() + "/x/o.cjs".
    ship("/x/o.cjs");
    ship("/HAND-M.CUR");
    ship("/orbivane.png");
    // The recording skin is a local that outlives startUp, so the pointer handed to the fixture
    // stays valid for every call it records.
    RecordingSkin recording;
    skin = &recording;

    form().startUp();

    EXPECT_TRUE(dialogs.shown.empty());
    // The five skin calls, in order, with their arguments.
    EXPECT_EQ(recording.calls, (QStringList{"2 " + program() + "/x/o.cjs|", "1 read", "1 5", "5 1",
                                            "10 1", "3 Form1"}));
    EXPECT_EQ(form().palette().color(QPalette::Window), buttonFace());
    EXPECT_EQ(form().clockwiseOption()->palette().color(QPalette::Window), buttonFace());
    EXPECT_TRUE(form().hasMouseIcon());
    EXPECT_EQ(form().windowTitle(), "Orbivane");
    EXPECT_FALSE(form().windowIcon().isNull());
    EXPECT_EQ(applicationTitle(), "Orbivane");
    EXPECT_EQ(form().fileList()->model()->headerData(0, Qt::Horizontal).toString(), "PDF File(s)");
    // The column width is given in twips and turned into pixels, so the test holds at any screen
    // density.
    EXPECT_EQ(form().fileList()->header()->sectionSize(0), twipsToPixels(7000));
    EXPECT_TRUE(form().clockwiseOption()->isChecked());
    EXPECT_TRUE(form().angle90Option()->isChecked());
    EXPECT_TRUE(form().saveToFolderOption()->isChecked());
    EXPECT_EQ(form().signedDegrees(), "90");
    // The default folder is the fixture's desktop with one separator at the end, shown with the
    // platform's separators.
    EXPECT_EQ(form().folderBox()->text(), QDir::toNativeSeparators("/home/ann/Desktop/"));
    EXPECT_TRUE(form().folderFrame()->isEnabled());
    // A first start stores its choices. "4" is the stored index for 90 degrees, beside "3" for 180
    // and "5" for 270 in StoredChoicesAreRestored.
    EXPECT_EQ(stored("Rotation Degrees"), "4");
    EXPECT_EQ(stored("Degrees"), "90");
    EXPECT_EQ(stored("Output Folder"), QDir::toNativeSeparators("/home/ann/Desktop/"));
}

// With no skin, pointer or icon file beside the program, the skin is never called and no message
// is shown.
TEST_F(AppTest, WithoutOptionalFilesNothingIsSkinnedOrShown)
{
    RecordingSkin recording;
    skin = &recording;

    form().startUp();

    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(recording.calls.isEmpty());
    // The unskinned window keeps white, unlike the button colour a skin gives it.
    EXPECT_EQ(form().palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_FALSE(form().hasMouseIcon());
    EXPECT_EQ(form().windowTitle(), "Orbivane");
}

// The real skin engine with the shipped skin, and with files it cannot use.
TEST_F(AppTest, SkinFilesThatCannotBeAppliedAreReportedAtLine100)
{
    // The real style-sheet engine: with the shipped skin start-up succeeds and the sheet is set on
    // the whole application.
    StyleSheetSkin real;
    skin = &real;
    ship("/x/o.cjs");
    form().startUp();
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_FALSE(qApp->styleSheet().isEmpty()) << "the shipped skin reaches the dialogs too";
    // The sheet is cleared so the cases below and later tests start without it.
    qApp->setStyleSheet(QString());

    // Each case writes its bytes over the skin file and says whether a skin engine is present;
    // without one, the missing-engine message is expected instead of the format one.
    const struct
    {
        const char *name;
        QByteArray bytes;
        bool engine;
        const char *description;
    } cases[] = {
        {"binary garbage", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10), true, "Invalid file format"},
        {"unbalanced braces", "QWidget { color: red; ", true, "Invalid file format"},
        {"no skin control", "QWidget { color: red; }", false,
         "ActiveX component can't create object"},
    };
    // Each case builds its own window and its own dialogs, so exactly one report is counted per
    // case, while the settings come from the shared file.
    for (const auto &c : cases) {
        writeBytes(program() + "/x/o.cjs", c.bytes);
        ScriptedDialogs shown;
        SettingsStore settings(settingsFile());
        Form1Context context{shown, settings, program()};
        context.skin = c.engine ? &real : nullptr;
        Form1 window(std::move(context));
        window.startUp();

        ASSERT_EQ(shown.shown.size(), 1u) << c.name;
        // A report is the error description, CRLF, then a fixed location text ending in the line
        // number.
        const QString report = QString::fromUtf8(c.description)
                               + "\r\nin Orbivane2021/08/31.Form1.Form_Load at line 100";
        EXPECT_TRUE(shown.last().text.startsWith(report))
            << c.name << ": " << shown.last().text.toStdString();
        // The colours already set stay; start-up goes on.
        EXPECT_EQ(window.palette().color(QPalette::Window), buttonFace());
        EXPECT_EQ(window.windowTitle(), "Orbivane") << c.name;
        EXPECT_EQ(window.signedDegrees(), "90") << c.name;
    }
}

TEST_F(AppTest, APointerFileThatIsNoCursorIsReportedAtLine104)
{
    writeBytes(program() + "/HAND-M.CUR", "not a cursor");

    form().startUp();

    EXPECT_EQ(reportedLines(), std::vector<int>{104});
    EXPECT_TRUE(dialogs.last().text.startsWith("Invalid picture\r\n"));
    EXPECT_FALSE(form().hasMouseIcon());
}

// Stored values are read back into the options. "Direction" "2" gives counterclockwise and a
// negative signed degree; "Option7" "True" gives saving beside the original even when "Option6" is
// also "True", and then the folder frame is disabled.
TEST_F(AppTest, StoredChoicesAreRestored)
{
    const struct
    {
        const char *name;
        std::vector<std::pair<QString, QString>> settings;
        // Pointers to Form1's option accessors let one table name the radio button each case
        // expects checked.
        QRadioButton *(Form1::*direction)() const;
        QRadioButton *(Form1::*angle)() const;
        QRadioButton *(Form1::*destination)() const;
        const char *degrees;
        bool frameEnabled;
        const char *folder; // as stored; nullptr: the desktop, with native separators
    } cases[] = {
        {"counterclockwise 270",
         {{"Direction", "2"}, {"Rotation Degrees", "5"}},
         &Form1::counterClockwiseOption,
         &Form1::angle270Option,
         &Form1::saveToFolderOption,
         "-270",
         true,
         nullptr},
        {"in place, own folder",
         {{"Output Folder", "/d/Out/"}, {"Option6", "False"}, {"Option7", "True"}},
         &Form1::clockwiseOption,
         &Form1::angle90Option,
         &Form1::saveBesideOriginalOption,
         "90",
         false,
         "/d/Out/"},
        {"both options true",
         {{"Option6", "True"}, {"Option7", "True"}},
         &Form1::clockwiseOption,
         &Form1::angle90Option,
         &Form1::saveBesideOriginalOption,
         "90",
         false,
         nullptr},
        {"an emptied folder box stays empty",
         {{"Output Folder", ""}, {"Rotation Degrees", "3"}},
         &Form1::clockwiseOption,
         &Form1::angle180Option,
         &Form1::saveToFolderOption,
         "180",
         true,
         ""},
    };
    for (const auto &c : cases) {
        // A fresh config folder per case keeps one case's settings out of the next.
        QTemporaryDir config;
        const QString file = config.filePath(orbivane::testing::settingsFileName());
        // Each value is written through a store of its own; the window reads them through a new
        // store on the same file.
        for (const auto &[key, value] : c.settings)
            SettingsStore(file).WriteSetting(key, value);
        SettingsStore settings(file);
        // The fixture's dialogs are shared by all cases, so the empty check below requires that no
        // case reported anything.
        Form1Context context{dialogs, settings, program()};
        // A fixed desktop makes the expected default folder "/home/ann/Desktop/" for the cases
        // that store none.
        context.desktopLocation = [] { return QStringLiteral("/home/ann/Desktop/"); };
        Form1 window(std::move(context));
        window.startUp();

        EXPECT_TRUE(dialogs.shown.empty()) << c.name;
        // The stored member pointer is called on this window through .*.
        EXPECT_TRUE((window.*c.direction)()->isChecked()) << c.name;
        EXPECT_TRUE((window.*c.angle)()->isChecked()) << c.name;
        EXPECT_TRUE((window.*c.destination)()->isChecked()) << c.name;
        EXPECT_EQ(window.signedDegrees(), QString::fromUtf8(c.degrees)) << c.name;
        EXPECT_EQ(window.folderFrame()->isEnabled(), c.frameEnabled) << c.name;
        EXPECT_EQ(window.folderBox()->text(), c.folder
                                                  ? QString::fromUtf8(c.folder)
                                                  : QDir::toNativeSeparators("/home/ann/Desktop/"))
            << c.name;
    }
}

// Damaged stored values are reported with their line and fall back as start-up says.
TEST_F(AppTest, GarbageSettingsAreReportedWithTheirLines)
{
    // Four damaged values and one usable folder: four reports, in line order, while the folder is
    // taken as stored.
    store("Direction", "left");
    store("Rotation Degrees", "ninety");
    store("Option6", "maybe");
    store("Option7", "1e99x");
    store("Output Folder", "/d/Out/");

    form().startUp();

    EXPECT_EQ(reportedLines(), (std::vector<int>{132, 140, 154, 156}));
    EXPECT_TRUE(form().clockwiseOption()->isChecked());
    EXPECT_TRUE(form().angle90Option()->isChecked());
    EXPECT_EQ(form().signedDegrees(), "90");
    EXPECT_TRUE(form().saveToFolderOption()->isChecked()) << "the options keep their state";
    EXPECT_EQ(form().folderBox()->text(), "/d/Out/");
}

// A value that cannot be taken is reported at one start, and what the window shows
// instead is stored over it: the next start shows no box.
TEST_F(AppTest, DamagedValuesAreReportedOnceThenStoredOver)
{
    // "2e999" is a number too large to read, so it is damaged like the words. After the reports
    // the shown choices are written back: "1", "4", "True" and "False", which mean clockwise, 90
    // degrees and saving to a folder.
    store("Direction", "left");
    store("Rotation Degrees", "ninety");
    store("Option6", "maybe");
    store("Option7", "2e999");

    form().startUp();

    EXPECT_EQ(reportedLines(), (std::vector<int>{132, 140, 154, 156}));
    EXPECT_TRUE(form().saveToFolderOption()->isChecked());
    EXPECT_EQ(stored("Direction"), "1");
    EXPECT_EQ(stored("Rotation Degrees"), "4");
    EXPECT_EQ(stored("Option6"), "True");
    EXPECT_EQ(stored("Option7"), "False");

    // A second window on the same settings file with fresh dialogs shows no message, since the
    // damaged values were stored over.
    ScriptedDialogs nextDialogs;
    SettingsStore settings(settingsFile());
    Form1Context context{nextDialogs, settings, program()};
    // The desktop comes from the fixture, as for the first window.
    context.desktopLocation = [this] { return desktop; };
    Form1 next(std::move(context));
    next.startUp();
    EXPECT_TRUE(nextDialogs.shown.empty()) << nextDialogs.last().text.toStdString();
    EXPECT_TRUE(next.clockwiseOption()->isChecked());
    EXPECT_TRUE(next.angle90Option()->isChecked());
    EXPECT_TRUE(next.saveToFolderOption()->isChecked());
}

#ifdef Q_OS_UNIX
// A FIFO where the settings file belongs is no store: the start finishes, with the
// choices a first start has, and the FIFO stays as it was.
TEST_F(AppTest, ASettingsFifoDoesNotHoldUpTheStart)
{
    // The settings path is made a FIFO before start-up, so any open of it for reading could wait
    // for a writer that never comes.
    ASSERT_TRUE(makeFifo(settingsFile()));
    {
        // The guard is built on the FIFO with a ten-second limit and asked, while still in scope,
        // whether the start blocked.
        const FifoGuard guard(settingsFile(), std::chrono::seconds(10));
        form().startUp();
        EXPECT_FALSE(guard.blocked()) << "the start waited on the FIFO";
    }
    EXPECT_TRUE(form().clockwiseOption()->isChecked());
    EXPECT_TRUE(form().angle90Option()->isChecked());
    EXPECT_EQ(form().signedDegrees(), "90");
    EXPECT_TRUE(form().saveToFolderOption()->isChecked());
    // The default folder is the fixture's desktop with one added separator, as DesktopFolder gives
    // it.
    EXPECT_EQ(form().folderBox()->text(), QDir::toNativeSeparators(desktop + u'/'));
    EXPECT_TRUE(isFifo(settingsFile()));
}
#endif

TEST_F(AppTest, WithoutADesktopFolderTheFolderStepIsSkipped)
{
    desktop.clear();
    store("Output Folder", "/d/Out/");

    form().startUp();

    EXPECT_EQ(reportedLines(), std::vector<int>{152});
    EXPECT_TRUE(dialogs.last().text.startsWith("Invalid procedure call or argument\r\n"));
    EXPECT_EQ(form().folderBox()->text(), "") << "neither the desktop nor the stored folder";
    EXPECT_EQ(stored("Output Folder"), "/d/Out/");
    EXPECT_TRUE(form().saveToFolderOption()->isChecked());
}

// A one-word name is kept whole, longer names lose words from the end, and a first word that is
// long on its own still stays.
TEST(ApplicationTitleFrom, CutsWordsFromTheEnd)
{
    const struct
    {
        const char *product;
        const char *title;
    } cases[] = {
        {"Orbivane", "Orbivane"},
        {"Batch PDF Page Rotator Pro", "Batch PDF Page Rotator"}, // at least one word goes
        {"Rotate the pages of many portable document files at once please", // 63 characters
         "Rotate the pages of many portable"},
        {"Averyveryveryverylongsingleword title", "Averyveryveryverylongsingleword"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ApplicationTitleFrom(QString::fromUtf8(c.product)), QString::fromUtf8(c.title));
}

// DesktopFolder adds one separator unless the path already ends with one ("/" stays "/"), and an
// empty location throws AppError.
TEST(DesktopFolder, EndsWithOneSeparator)
{
    EXPECT_EQ(DesktopFolder([] { return QStringLiteral("/home/ann/Desktop"); }),
              QDir::toNativeSeparators("/home/ann/Desktop/"));
    EXPECT_EQ(DesktopFolder([] { return QStringLiteral("/"); }), QDir::toNativeSeparators("/"));
    EXPECT_THROW(DesktopFolder([] { return QString(); }), AppError);
    EXPECT_TRUE(DesktopFolder().endsWith(kPathSeparator));
}

#ifndef Q_OS_WIN // the desktop as XDG names it
// The default folder is one that exists: the desktop the user's desktop names, else home.
TEST(DesktopFolder, IsTheNamedDesktopOrElseHome)
{
    // A home of the test's own, whose user-dirs.dirs names a desktop folder that does not exist
    // yet.
    QTemporaryDir home;
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
    QDir(home.path()).mkpath(".config");
    writeBytes(home.path() + "/.config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n");
    // The test mode would hide the user's own folders.
    QStandardPaths::setTestModeEnabled(false);

    // Before the named folder exists the default is home; after mkdir it is that folder, each with
    // a separator at the end.
    EXPECT_EQ(DesktopFolder(), home.path() + '/') << "no such folder: home";
    QDir(home.path()).mkdir("Schreibtisch");
    EXPECT_EQ(DesktopFolder(), home.path() + "/Schreibtisch/");

    // The environment is put back as found: XDG_CONFIG_HOME is unset again if it was unset before,
    // since isNull tells an unset variable from an empty one.
    QStandardPaths::setTestModeEnabled(true);
    qputenv("HOME", savedHome);
    savedConfig.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", savedConfig);
}
#endif

} // namespace
