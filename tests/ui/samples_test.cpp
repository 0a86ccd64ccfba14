// The sample files: recording them at start-up and "Load Sample/Example Files".
#include "core/apperror.h"
#include "core/apptitle.h"
#include "core/errortrap.h"
#include "core/pathfiles.h"
#include "core/settings.h"
#include "support/scripteddialogs.h"
#include "support/testfiles.h"
#include "ui/desktopshell.h"
#include "ui/form1.h"
#include "ui/samplefiles.h"
#include "ui/scramble.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace orbivane::testing {
namespace {

// Stands in for the desktop so a test can see which folders the program asked to open, without
// opening any.
class RecordingShell final : public DesktopShell
{
public:
    bool openFolder(const QString &folder) override
    {
        opened << folder;
        return false; // as when no file manager is there: must not matter
    }
    // Each folder asked for, in the order of the calls.
    QStringList opened;
};

class SamplesTest : public ::testing::Test
{
protected:
    // The program folder must exist before any window or recording looks into it; its Samples
    // folder is left to each test.
    SamplesTest() { QDir().mkpath(m_program); }

    // Made on first use and kept for the test, so rows added and clicks made all land on the same
    // window; unlike start(), it is given the user's samples folder.
    Form1 &window()
    {
        if (!m_form) {
            m_form = std::make_unique<Form1>(Form1Context{
                .dialogs = dialogs,
                .settings = settings,
                .programFolder = m_program,
                .desktopShell = shell,
                .userSamplesFolder = userSamples(),
            });
        }
        return *m_form;
    }

    // A small real file in the Samples folder; its full path.
    QString addSample(const QString &name)
    {
        QDir().mkpath(samples());
        QString path = samples() + kPathSeparator + name;
        // Just enough bytes to begin with the PDF header; the program only copies and lists these
        // files.
        writeBytes(path, "%PDF-1.4\n%%EOF\n");
        return path;
    }
    QString samples() const { return m_program + kPathSeparator + QStringLiteral("Samples"); }
    // The user's own folder the samples are copied into.
    QString userSamples() const
    {
        // Under the temporary folder, so nothing outside the test is written; native separators
        // match how the program writes paths.
        return QDir::toNativeSeparators(m_dir.filePath(QStringLiteral("home/Samples")));
    }
    // The user's copy of a recorded sample.
    QString copyOf(const QString &sample) const
    {
        return userSamples() + kPathSeparator + QFileInfo(sample).fileName();
    }
    const QString &program() const { return m_program; }

    // The record is stored scrambled; this turns it back with the same key into the plain
    // '|'-joined text.
    QString recordedPlainText() const
    {
        return QString::fromUtf8(
            UnscrambleText(TextToScrambledBytes(settings.ReadSetting(SettingKey::SampleRecord)),
                           kSampleRecordKey));
    }

    // A start of the program: a fresh window and its start-up.
    std::unique_ptr<Form1> start()
    {
        // Each call is a fresh window sharing the same settings, so what one start records, the
        // next start sees.
        auto started = std::make_unique<Form1>(Form1Context{
            .dialogs = dialogs,
            .settings = settings,
            .programFolder = m_program,
            .desktopShell = shell,
        });
        // The start-up is where the samples get recorded.
        started->startUp();
        return started;
    }

    QStringList rows()
    {
        QStringList texts;
        // Rows are counted from 1.
        for (int row = 1; row <= window().rowCount(); ++row)
            texts << window().rowText(row);
        return texts;
    }
    void clickLoad() { QTest::mouseClick(window().samplesButton(), Qt::LeftButton); }

    ScriptedDialogs dialogs;
    RecordingShell shell;

private:
    // Declared first: the program path and the settings file below are both built from it, and
    // members are made in declaration order.
    QTemporaryDir m_dir;
    // A program folder whose name has a space and a letter beyond ASCII, written as the
    // program finds its own (native separators).
    QString m_program = QDir::toNativeSeparators(
        m_dir.filePath(QStringLiteral("Orbivane Pro\u00e9")));

public:
    // Lies in the temporary folder, so each test begins with no record at all.
    SettingsStore settings{m_dir.filePath(orbivane::testing::settingsFileName())};

private:
    // Declared last, so the window is destroyed before the dialogs, settings and shell it was
    // given.
    std::unique_ptr<Form1> m_form;
};

// ---- Recording ---------------------------------------------------------------------

TEST_F(SamplesTest, RecordsTheFilesOfTheSamplesFolderAsFullPaths)
{
    const QString one = addSample(QStringLiteral("Scan sideways.pdf"));
    const QString two = addSample(QStringLiteral("K\u00e4\u00e4nnetty \u7248.pdf"));
    // Both a subfolder and a hidden file are put here; the expected list holds the hidden file and
    // not the folder.
    QDir(samples()).mkdir(QStringLiteral("Older samples")); // folders are not samples
    addSample(QStringLiteral(".hidden.pdf"));

    RecordSampleFiles(settings, program());

    const QString plain = recordedPlainText();
    // Paths are joined by '|' with no separator after the last one.
    EXPECT_FALSE(plain.endsWith(u'|'));
    QStringList recorded = plain.split(u'|');
    recorded.sort();
    QStringList expected{one, two, samples() + kPathSeparator + QStringLiteral(".hidden.pdf")};
    expected.sort();
    EXPECT_EQ(recorded, expected);
    // Stored scrambled: no path can be read from the settings file as it is.
    EXPECT_FALSE(
        settings.ReadSetting(SettingKey::SampleRecord).contains(QStringLiteral("Samples")));
}

TEST_F(SamplesTest, NoSampleFilesRecordTheEmptyText)
{
    // Runs once with no Samples folder and once with one holding only a subfolder; the old value
    // must be replaced by the empty text each time.
    for (bool folderExists : {false, true}) {
        if (folderExists)
            QDir().mkpath(samples() + kPathSeparator + QStringLiteral("only a folder"));
        settings.WriteSetting(SettingKey::SampleRecord, QStringLiteral("old"));
        RecordSampleFiles(settings, program());
        EXPECT_EQ(settings.ReadSetting(SettingKey::SampleRecord, QStringLiteral("<absent>")),
                  QString())
            << "Samples folder exists: " << folderExists;
    }
}

TEST_F(SamplesTest, StartUpRecordsOnceSomeSampleFileIsThere)
{
    // The returned window is dropped at once; only the setting it wrote is looked at.
    start(); // no Samples folder yet
    EXPECT_EQ(settings.ReadSetting(SettingKey::SampleRecord, QStringLiteral("<absent>")),
              QString());

    const QString first = addSample(QStringLiteral("first.pdf"));
    start();
    EXPECT_EQ(RecordedSamplePaths(settings), QStringList{first});

    addSample(QStringLiteral("later.pdf")); // the record is never refreshed
    start();
    EXPECT_EQ(RecordedSamplePaths(settings), QStringList{first});
}

TEST_F(SamplesTest, ARecordTooLongToStoreIsReportedByStartUpAtLine106)
{
    // About 140 long names: their joined paths pass the 32767 the scrambling counts.
    const QString longName(200, u'n');
    // Each name is over 200 letters, so the joined text goes past what the scrambling can count.
    for (int i = 0; i < 140; ++i)
        addSample(longName + QString::number(i) + QStringLiteral(".pdf"));
    start();
    EXPECT_TRUE(dialogs.messageTexts().contains(
        errorReportText(QStringLiteral("Overflow"),
                        QStringLiteral("in Orbivane2021/08/31.Form1.Form_Load "), 106)));
    // The default coming back shows the record was never written.
    EXPECT_EQ(settings.ReadSetting(SettingKey::SampleRecord, QStringLiteral("<absent>")),
              QStringLiteral("<absent>"));
}

// ---- Loading -------------------------------------------------------------------------

TEST_F(SamplesTest, LoadingTwiceAddsTheSamplesOnceAndAsksEachTime)
{
    const QString one = addSample(QStringLiteral("a.pdf"));
    const QString two = addSample(QStringLiteral("b c.pdf"));
    RecordSampleFiles(settings, program());
    QStringList copies;
    for (const QString &path : RecordedSamplePaths(settings))
        copies << copyOf(path);

    // Answers are used in order: the first click hears No, the second Yes.
    dialogs.messageAnswers = {MessageAnswer::No, MessageAnswer::Yes};
    clickLoad();
    // Rows name the user's copies, not the files in the program folder.
    EXPECT_EQ(rows(), copies);
    // A copy the user changed comes back fresh with the next load.
    writeBytes(copies[0], "rotated by the user");
    clickLoad();
    EXPECT_EQ(rows(), copies);
    EXPECT_EQ(readBytes(copies[0]), readBytes(one));
    EXPECT_EQ(readBytes(copies[1]), readBytes(two));

    // One question for each click and no other message.
    ASSERT_EQ(dialogs.shown.size(), 2u);
    for (const ShownDialog &question : dialogs.shown) {
        EXPECT_EQ(question.text,
                  QStringLiteral("Would you like this software to open the folder where these "
                                 "sample files are stored (so that you can view them before "
                                 "working with them)?"));
        EXPECT_EQ(question.buttons, MessageButtons::YesNo);
        EXPECT_EQ(question.icon, MessageIcon::None);
        EXPECT_EQ(question.caption, applicationTitle());
    }
    // "No" opened nothing; "Yes" opened the user's Samples folder once.
    EXPECT_EQ(shell.opened, QStringList{userSamples() + kPathSeparator});
}

TEST_F(SamplesTest, SkipsRemovedFilesAndPathsAlreadyListedWithTheSameLetters)
{
    const QString kept = addSample(QStringLiteral("kept.pdf"));
    const QString removed = addSample(QStringLiteral("removed.pdf"));
    const QString listed = addSample(QStringLiteral("listed.pdf"));
    const QString otherCase = addSample(QStringLiteral("Other.pdf"));
    RecordSampleFiles(settings, program());
    // Removed after recording: the record still names it, and loading leaves it out.
    QFile::remove(removed);
    addSample(QStringLiteral("added later.pdf")); // never recorded, never offered

    window().addRow(copyOf(listed));
    // Differs from Other.pdf only in case; the expected rows show that this does not count as
    // already listed.
    window().addRow(userSamples() + kPathSeparator + QStringLiteral("other.pdf")); // another case
    clickLoad();

    // The first two rows are the ones added by hand.
    QStringList added = rows().mid(2);
    added.sort();
    EXPECT_EQ(added, QStringList({copyOf(otherCase), copyOf(kept)}));
    EXPECT_EQ(dialogs.shown.size(), 1u); // the question only: skipping says nothing
}

// The program folder is only read: its samples, even read-only ones in a folder the
// user may not write to, stay as installed, and the user's copies can be rotated.
TEST_F(SamplesTest, TheProgramFolderIsNeverWritten)
{
    const QString sample = addSample(QStringLiteral("a.pdf"));
    RecordSampleFiles(settings, program());
    // The sample becomes read-only and its folder loses write and search rights for everyone but
    // its owner, who keeps no write right either.
    QFile::setPermissions(sample, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    QFile::setPermissions(samples(), QFile::ReadOwner | QFile::ExeOwner);
    const QDateTime before = QFileInfo(sample).lastModified();

    clickLoad();
    clickLoad();

    // Write rights come back so the temporary folder can be removed afterwards.
    QFile::setPermissions(samples(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(rows(), QStringList{copyOf(sample)});
    EXPECT_EQ(QFileInfo(sample).lastModified(), before);
    // The copy can be written even though the installed file is read-only.
    EXPECT_TRUE(QFileInfo(copyOf(sample)).isWritable());
    EXPECT_FALSE(rows().first().startsWith(program()));
}

TEST_F(SamplesTest, NoRecordAddsNothingButStillAsks)
{
    // No record was ever written: nothing to add, but the question still comes.
    clickLoad();
    EXPECT_EQ(window().rowCount(), 0);
    EXPECT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.last().buttons, MessageButtons::YesNo);
}

TEST_F(SamplesTest, ATamperedRecordAddsNothingAndNeverCrashes)
{
    addSample(QStringLiteral("a.pdf"));
    // Each case is a setting value the program never wrote: too short, separators only, scrambled
    // separators, raw bytes, letters wider than one byte, and scrambled text that is not UTF-8.
    const QString cases[] = {
        QStringLiteral("x"),
        QStringLiteral("|||||"),
        ScrambledBytesToText(ScrambleText("|||", kSampleRecordKey)),
        QString::fromLatin1("\x01\x7f\x80\xff\xc3(", 6),
        QStringLiteral("\u20ac\u7248 not one byte each"),
        ScrambledBytesToText(ScrambleText("\xff\xfe not UTF-8 at all", kSampleRecordKey)),
    };
    for (const QString &tampered : cases) {
        settings.WriteSetting(SettingKey::SampleRecord, tampered);
        // Cleared so each round counts only its own dialogs.
        dialogs.shown.clear();
        clickLoad();
        EXPECT_EQ(window().rowCount(), 0) << tampered.toStdString();
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.last().buttons, MessageButtons::YesNo);
    }
}

TEST_F(SamplesTest, ARecordTooLongToUnscrambleIsReportedByTheButton)
{
    // 40000 letters, more than the 32767 the scrambling counts, so unscrambling fails inside the
    // button's handler.
    settings.WriteSetting(SettingKey::SampleRecord, QString(40000, u'a'));
    clickLoad();
    EXPECT_EQ(window().rowCount(), 0);
    ASSERT_EQ(dialogs.shown.size(), 1u); // the error box; the handler then ends
    EXPECT_EQ(dialogs.last().caption, QStringLiteral("Application Error"));
    EXPECT_EQ(dialogs.last().text,
              errorReportText(QStringLiteral("Overflow"),
                              QStringLiteral("in Orbivane2021/08/31.Form1.PushButton3_Click "),
                              100));
    // The handler ended at the error, before asking, so no folder was opened.
    EXPECT_TRUE(shell.opened.isEmpty());
}

TEST_F(SamplesTest, TheProgramsOwnSamplesAreLoadable)
{
    // The Samples folder the build puts beside the program.
    const QString programDir = QDir::toNativeSeparators(QStringLiteral(ORBIVANE_PROGRAM_DIR));
    // Uses the real folder of the built program, whose Samples folder is expected to hold at least
    // three files.
    RecordSampleFiles(settings, programDir);
    const QStringList recorded = RecordedSamplePaths(settings);
    ASSERT_GE(recorded.size(), 3);
    for (const QString &path : recorded) {
        EXPECT_TRUE(path.startsWith(programDir + kPathSeparator + QStringLiteral("Samples")
                                    + kPathSeparator));
        EXPECT_TRUE(path.endsWith(QStringLiteral(".pdf")));
        // Each recorded sample is a real PDF, not just a file with that ending.
        EXPECT_TRUE(readBytes(path).startsWith("%PDF-")) << path.toStdString();
    }
}

} // namespace
} // namespace orbivane::testing
