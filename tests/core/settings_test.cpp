/*
 * Tests SettingsStore, the key/value store behind the program's settings, against INI files in
 * private temporary folders. It also tests the text conversions SettingToInteger, SettingToBoolean
 * and BooleanSettingText. TempStore gives each test a file path of its own. A store opened on that
 * path is written through WriteSetting and read through ReadSetting, often by a second store
 * opened later to imitate a restart or another process. ReadOnlyFile makes a file unwritable for
 * one scope so that failed writes can be provoked, and the Unix-only test checks that FIFOs and
 * links neither block nor get replaced. Errors are checked through the number an AppError carries.
 */
#include "core/apperror.h"
#include "core/settings.h"
#include "support/testfiles.h"
#ifdef Q_OS_UNIX
#include "support/fifowatch.h"
#include "support/qtprinting.h"
#endif

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <utility>

using namespace orbivane;
using orbivane::testing::readBytes;
using orbivane::testing::writeBytes;

namespace {

// A settings file of its own in a fresh temporary folder; never the user's.
struct TempStore
{
    QTemporaryDir dir;
    // Declared after dir because members are initialised in declaration order, so the folder
    // already exists when its path is taken.
    QString file = dir.filePath(orbivane::testing::settingsFileName());
    // Each call makes a new store on the same file, which is how the tests imitate a second
    // process or a restart.
    SettingsStore open() const { return SettingsStore(file); }
};

// Makes a file unwritable for the duration of a test, also for root (who ignores
// permission bits): the immutable attribute then. Nothing when neither works here.
class ReadOnlyFile
{
public:
    // Tries the permission bits first and checks them by really opening the file for append,
    // because root can still write. Only if that open still succeeds does it try chattr +i and
    // check again. The flag in the result records whether the immutable attribute must be cleared
    // later. Returns nullopt when the file is still writable after both steps.
    static std::optional<ReadOnlyFile> make(const QString &path)
    {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        if (!canReplace(path))
            return ReadOnlyFile(path, false);
        if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), path}) == 0
            && !canReplace(path))
            return ReadOnlyFile(path, true);
        return std::nullopt;
    }
    // Moving empties the source's path, so only one object runs the cleanup when the value moves
    // into and out of std::optional.
    ReadOnlyFile(ReadOnlyFile &&other) noexcept
        : m_path(std::exchange(other.m_path, QString()))
        , m_immutable(other.m_immutable)
    {
    }
    // Clears the immutable attribute before touching the permissions, because an immutable file
    // also refuses permission changes. The file is then left owner-writable, so later writes in
    // the same test can succeed.
    ~ReadOnlyFile()
    {
        // A moved-from object has an empty path and owns nothing.
        if (m_path.isEmpty())
            return;
        if (m_immutable)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
        QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner);
    }

private:
    ReadOnlyFile(QString path, bool immutable)
        : m_path(std::move(path))
        , m_immutable(immutable)
    {
    }
    // Opening for append writes no bytes, so the probe tests write access without changing the
    // contents.
    static bool canReplace(const QString &path)
    {
        QFile probe(path);
        return probe.open(QIODevice::WriteOnly | QIODevice::Append);
    }
    QString m_path;
    bool m_immutable;
};

} // namespace

TEST(SettingsStore, WrittenTextsComeBackExactlyAndSurviveARestart)
{
    TempStore temp;
    // Texts that an INI file could mangle: separators, quotes, escapes, markers.
    const QStringList texts = {
        QStringLiteral("/home/ann/Out/"),
        QString(),
        QStringLiteral("  padded  "),
        QStringLiteral("a,b;c=d#e"),
        QStringLiteral("\"quoted\" and \\back\\slashes\\"),
        QStringLiteral("@Variant(not really)"),
        QStringLiteral("line1\nline2\r\n"),
        QStringLiteral("Ärger/日本語/🙂"),
        QString(40000, u'x'),
    };
    {
        SettingsStore store = temp.open();
        for (int i = 0; i < texts.size(); ++i) {
            // Keys come from the index, e.g. "Key 3" for the fourth text, so the restart loop
            // below can find each one again.
            const QString key = QStringLiteral("Key %1").arg(i);
            store.WriteSetting(key, texts[i]);
            // Visible to the very next read.
            EXPECT_EQ(store.ReadSetting(key, QStringLiteral("default")), texts[i]) << i;
        }
    }
    // A new store on the same file must see every text, so the values have reached the file and
    // not only an in-memory copy.
    const SettingsStore restarted = temp.open();
    for (int i = 0; i < texts.size(); ++i) {
        const QString read = restarted.ReadSetting(QStringLiteral("Key %1").arg(i),
                                                   QStringLiteral("default"));
        EXPECT_EQ(read, texts[i]) << i;
        // EXPECT_EQ treats a null and an empty QString as equal, so this separately rules out a
        // null result where a non-null text was written.
        EXPECT_FALSE(read.isNull() && !texts[i].isNull()) << i;
    }
}

TEST(SettingsStore, AbsentKeyGivesTheDefaultAndReadingWritesNothing)
{
    TempStore temp;
    const SettingsStore store = temp.open();
    EXPECT_EQ(store.ReadSetting(SettingKey::Direction, QStringLiteral("1")), QStringLiteral("1"));
    EXPECT_EQ(store.ReadSetting(SettingKey::SampleRecord), QString());
    // Two reads of absent keys left no file on disk, so ReadSetting never creates the store.
    EXPECT_FALSE(QFile::exists(temp.file));

    // A fresh user has no configuration folder yet: the first write makes it.
    SettingsStore nested(temp.dir.filePath(QStringLiteral("config/deeper/")
                                           + orbivane::testing::settingsFileName()));
    nested.WriteSetting(SettingKey::AddAllExtension, QStringLiteral("pdf"));
    // Reading back through the same store confirms that the write landed in the newly made
    // folders.
    EXPECT_EQ(nested.ReadSetting(SettingKey::AddAllExtension), QStringLiteral("pdf"));
}

TEST(SettingsStore, KeysLiveInTheProgramsSectionSpelledExactly)
{
    TempStore temp;
    SettingsStore store = temp.open();
    store.WriteSetting(SettingKey::AngleOption, QStringLiteral("3"));
    store.WriteSetting(SettingKey::DestinationFolder, QStringLiteral("/out/"));
    QSettings raw(temp.file, QSettings::IniFormat);
    // Exactly one group: keys are written neither at the top level nor under any other section.
    EXPECT_EQ(raw.childGroups(), QStringList{QStringLiteral("Orbivane")});
    // AngleOption is stored as Rotation Degrees and DestinationFolder as Output Folder, so the
    // file's key names differ from the enum names.
    EXPECT_EQ(raw.value(QStringLiteral("Orbivane/Rotation Degrees")).toString(),
              QStringLiteral("3"));
    EXPECT_EQ(raw.value(QStringLiteral("Orbivane/Output Folder")).toString(),
              QStringLiteral("/out/"));
#ifndef Q_OS_WIN // Qt's INI files ignore the letter case of keys on Windows
    // Key names are compared as written.
    EXPECT_EQ(store.ReadSetting(QStringLiteral("rotation degrees"), QStringLiteral("4")),
              QStringLiteral("4"));
#endif
}

TEST(SettingsStore, TwoStoresOnOneFileSeeEachOthersWrites)
{
    TempStore temp;
    SettingsStore first = temp.open();
    SettingsStore second = temp.open();
    first.WriteSetting(SettingKey::Direction, QStringLiteral("2"));
    second.WriteSetting(SettingKey::AddAllExtension, QStringLiteral("*"));
    // Each store sees the other's latest write on its next read.
    EXPECT_EQ(second.ReadSetting(SettingKey::Direction, QStringLiteral("1")), QStringLiteral("2"));
    EXPECT_EQ(first.ReadSetting(SettingKey::AddAllExtension, QStringLiteral("pdf")),
              QStringLiteral("*"));
    // A second write through first must also reach second, so a value read once is not kept and
    // reused.
    first.WriteSetting(SettingKey::Direction, QStringLiteral("1"));
    EXPECT_EQ(second.ReadSetting(SettingKey::Direction), QStringLiteral("1"));
}

TEST(SettingsStore, GarbageFileIsReadWithoutHarmAndWritingKeepsTheOtherKeys)
{
    TempStore temp;
    // Hand-written content that no store wrote: words where numbers belong, invalid UTF-8, a comma
    // list, a line without '=', and a key written with %20 for its space, the way Qt's INI format
    // escapes it.
    QByteArray garbage = "[Orbivane]\n"
                         "Direction=left\n"
                         "Option6=Maybe\n"
                         "Snapshot=\xff\xfe\xc3(broken utf-8\n"
                         "Extension=pdf, txt\n"
                         "this line has no equals sign\n"
                         "Output%20Folder=";
    // The Output Folder value runs to 40000 characters, and a foreign section follows that every
    // rewrite must keep.
    garbage += QByteArray(40000, 'y') + "\n[Elsewhere]\nKept=yes\n";
    writeBytes(temp.file, garbage);

    SettingsStore store = temp.open();
    // Texts come back as stored: ReadSetting converts nothing to numbers or booleans.
    EXPECT_EQ(store.ReadSetting(SettingKey::Direction), QStringLiteral("left"));
    EXPECT_EQ(store.ReadSetting(SettingKey::SaveToChosenFolder), QStringLiteral("Maybe"));
    EXPECT_EQ(store.ReadSetting(SettingKey::DestinationFolder).size(), 40000);
    EXPECT_EQ(store.ReadSetting(SettingKey::AddAllExtension), QStringLiteral("pdf, txt"));
    // The invalid UTF-8 still yields some text, neither an empty string nor an exception.
    EXPECT_FALSE(store.ReadSetting(SettingKey::SampleRecord).isEmpty());

    // Writing one key rewrites the file. The reads after the restart show that every other key,
    // including the foreign section, was carried over.
    store.WriteSetting(SettingKey::AngleOption, QStringLiteral("5"));
    const SettingsStore restarted = temp.open();
    EXPECT_EQ(restarted.ReadSetting(SettingKey::AngleOption), QStringLiteral("5"));
    EXPECT_EQ(restarted.ReadSetting(SettingKey::Direction), QStringLiteral("left"));
    EXPECT_EQ(restarted.ReadSetting(SettingKey::SaveToChosenFolder), QStringLiteral("Maybe"));
    EXPECT_EQ(restarted.ReadSetting(SettingKey::DestinationFolder).size(), 40000);
    QSettings raw(temp.file, QSettings::IniFormat);
    EXPECT_EQ(raw.value(QStringLiteral("Elsewhere/Kept")).toString(), QStringLiteral("yes"));
}

TEST(SettingsStore, FailedWriteIsRaisedAndTheStoredTextStays)
{
    TempStore temp;
    {
        SettingsStore store = temp.open();
        store.WriteSetting(SettingKey::Direction, QStringLiteral("2"));
        store.WriteSetting(SettingKey::DestinationFolder, QStringLiteral("/kept/"));
    }
    // A byte snapshot taken while the file is still writable, compared after the failed writes to
    // show that nothing was rewritten.
    const QByteArray before = readBytes(temp.file);
    {
        std::optional<ReadOnlyFile> readOnly = ReadOnlyFile::make(temp.file);
        // Without a way to make the file unwritable no failure can be provoked, so the test is
        // skipped rather than passed.
        if (!readOnly)
            GTEST_SKIP() << "cannot make a file read-only here";
        SettingsStore store = temp.open();
        // The try/catch form also checks the error number, while EXPECT_THROW below checks only
        // the type.
        try {
            store.WriteSetting(SettingKey::Direction, QStringLiteral("1"));
            ADD_FAILURE() << "a write to a read-only store reported success";
        } catch (const AppError &error) {
            EXPECT_EQ(error.number(), ErrorNumber::PathFileAccessError);
        }
        // A write to a different key fails as well, so the failure is not a one-off.
        EXPECT_THROW(store.WriteSetting(SettingKey::AddAllExtension, QStringLiteral("txt")),
                     AppError);
        // This process goes on reading what is really stored.
        EXPECT_EQ(store.ReadSetting(SettingKey::Direction), QStringLiteral("2"));
        // The refused value is not served from memory: the default still comes out.
        EXPECT_EQ(store.ReadSetting(SettingKey::AddAllExtension, QStringLiteral("pdf")),
                  QStringLiteral("pdf"));
        EXPECT_EQ(readBytes(temp.file), before);
    }
    // Once writable again, the failed values do not sneak in with the next write.
    SettingsStore store = temp.open();
    // This write succeeds, and the reads after it show it did not carry along the two values
    // refused earlier.
    store.WriteSetting(SettingKey::SaveToChosenFolder, QStringLiteral("True"));
    const SettingsStore restarted = temp.open();
    EXPECT_EQ(restarted.ReadSetting(SettingKey::Direction), QStringLiteral("2"));
    EXPECT_EQ(restarted.ReadSetting(SettingKey::AddAllExtension, QStringLiteral("pdf")),
              QStringLiteral("pdf"));
    EXPECT_EQ(restarted.ReadSetting(SettingKey::DestinationFolder), QStringLiteral("/kept/"));
}

TEST(SettingsStore, StoreThatCannotExistReadsDefaultsAndRefusesWrites)
{
    QTemporaryDir dir;
    // A regular file where the store's folder should be.
    const QString blocker = dir.filePath(QStringLiteral("config"));
    writeBytes(blocker, "not a folder");
    // On a path that cannot exist, reads quietly give defaults while writes raise AppError.
    SettingsStore store(blocker + u'/' + orbivane::testing::settingsFileName());
    EXPECT_EQ(store.ReadSetting(SettingKey::AddAllExtension, QStringLiteral("pdf")),
              QStringLiteral("pdf"));
    EXPECT_THROW(store.WriteSetting(SettingKey::AddAllExtension, QStringLiteral("txt")), AppError);
    // The refused write is not visible afterwards either.
    EXPECT_EQ(store.ReadSetting(SettingKey::AddAllExtension, QStringLiteral("pdf")),
              QStringLiteral("pdf"));

    // A folder where the settings file should be.
    QDir(dir.path()).mkpath(QStringLiteral("asdir/") + orbivane::testing::settingsFileName());
    // Here the settings file's own path is a folder, so it can be neither read as a store nor
    // written.
    SettingsStore folderStore(
        dir.filePath(QStringLiteral("asdir/") + orbivane::testing::settingsFileName()));
    EXPECT_EQ(folderStore.ReadSetting(SettingKey::Direction, QStringLiteral("1")),
              QStringLiteral("1"));
    EXPECT_THROW(folderStore.WriteSetting(SettingKey::Direction, QStringLiteral("2")), AppError);
}

#ifdef Q_OS_UNIX
// Only a regular file is a store: a FIFO would block the start for good. It reads as
// a store without values and is never written to, nor replaced; a link to a regular
// file stays the store it points at.
TEST(SettingsStore, OnlyARegularFileIsOpened)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo.ini"));
    ASSERT_TRUE(orbivane::testing::makeFifo(fifo));
    const QString linkToFifo = dir.filePath(QStringLiteral("link-to-fifo.ini"));
    ASSERT_TRUE(QFile::link(fifo, linkToFifo));
    // Only objects of the test's own: a store that wrongly writes would replace them.
    for (const QString &path : {fifo, linkToFifo}) {
        // A guard is made for each path before the store, with a ten-second value, and is asked
        // after the calls whether the FIFO blocked.
        const orbivane::testing::FifoGuard guard(fifo, std::chrono::seconds(10));
        SettingsStore store(path);
        EXPECT_EQ(store.ReadSetting(SettingKey::Direction, QStringLiteral("1")),
                  QStringLiteral("1"))
            << path.toStdString();
        EXPECT_THROW(store.WriteSetting(SettingKey::Direction, QStringLiteral("2")), AppError)
            << path.toStdString();
        EXPECT_FALSE(guard.blocked()) << path.toStdString() << " blocked";
    }
    // A store that wrote by replacing the file would have left a regular file at this path.
    EXPECT_TRUE(orbivane::testing::isFifo(fifo)) << "the FIFO was replaced";

    const QString real = dir.filePath(QStringLiteral("real.ini"));
    SettingsStore(real).WriteSetting(SettingKey::Direction, QStringLiteral("2"));
    const QString linkToReal = dir.filePath(QStringLiteral("link.ini"));
    ASSERT_TRUE(QFile::link(real, linkToReal));
    // Reading through the link must reach the regular file written just above.
    EXPECT_EQ(SettingsStore(linkToReal).ReadSetting(SettingKey::Direction), QStringLiteral("2"));
}
#endif

// Relies on Qt's QStandardPaths test mode, which puts the configuration folder under a path
// containing qttest.
TEST(SettingsStore, RealUsersStoreIsNotTouchedByTests)
{
    // Test mode moves the per-user configuration folder away from the real one.
    EXPECT_TRUE(SettingsStore::currentUserSettingsFile().contains(QStringLiteral("qttest")))
        << SettingsStore::currentUserSettingsFile().toStdString();
    EXPECT_TRUE(SettingsStore::currentUserSettingsFile().endsWith(
        u'/' + orbivane::testing::settingsFileName()));
}

// One row for SettingToInteger: the input, and either the expected value or, when value is empty,
// the ErrorNumber expected.
struct IntegerCase
{
    // PrintTo lets gtest show the input text in failure messages instead of the struct's raw
    // bytes.
    friend void PrintTo(const IntegerCase &c, std::ostream *out) { *out << '"' << c.text << '"'; }

    const char *text;
    std::optional<int> value; // nothing: fails with error
    int error = 0;
};

class SettingToIntegerTest : public ::testing::TestWithParam<IntegerCase>
{
};

TEST_P(SettingToIntegerTest, ConvertsOrFailsWithTheRightError)
{
    const IntegerCase &c = GetParam();
    if (c.value) {
        EXPECT_EQ(SettingToInteger(QString::fromUtf8(c.text)), *c.value);
        return;
    }
    try {
        SettingToInteger(QString::fromUtf8(c.text));
        // Reached only if no exception was thrown.
        ADD_FAILURE() << "converted";
    } catch (const AppError &error) {
        EXPECT_EQ(error.number(), c.error);
    }
}

// Halves round to the even integer: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2. The range check
// applies after rounding, so -32768.5 rounds to -32768 and passes, while 32767.5 rounds to 32768
// and overflows. Spaces around the number and a leading plus are allowed. A comma decimal,
// trailing letters, inf and a non-ASCII digit are type mismatches.
INSTANTIATE_TEST_SUITE_P(
    Texts, SettingToIntegerTest,
    ::testing::Values(IntegerCase{"4", 4}, IntegerCase{" 2 ", 2}, IntegerCase{"+3", 3},
                      IntegerCase{"-7", -7}, IntegerCase{"2.5", 2}, IntegerCase{"3.5", 4},
                      IntegerCase{"-2.5", -2}, IntegerCase{"4.49", 4}, IntegerCase{"1e1", 10},
                      IntegerCase{"32767", 32767}, IntegerCase{"-32768", -32768},
                      IntegerCase{"-32768.5", -32768},
                      IntegerCase{"32767.5", std::nullopt, ErrorNumber::Overflow},
                      IntegerCase{"32768", std::nullopt, ErrorNumber::Overflow},
                      IntegerCase{"1e400", std::nullopt, ErrorNumber::Overflow},
                      IntegerCase{"", std::nullopt, ErrorNumber::TypeMismatch},
                      IntegerCase{"left", std::nullopt, ErrorNumber::TypeMismatch},
                      IntegerCase{"4abc", std::nullopt, ErrorNumber::TypeMismatch},
                      IntegerCase{"1,5", std::nullopt, ErrorNumber::TypeMismatch},
                      IntegerCase{"inf", std::nullopt, ErrorNumber::TypeMismatch},
                      IntegerCase{"٣", std::nullopt, ErrorNumber::TypeMismatch}),
    [](const ::testing::TestParamInfo<IntegerCase> &info) {
        // Rows are named case0, case1 and so on, because the input texts are not valid test names.
        return "case" + std::to_string(info.index);
    });

TEST(SettingToBoolean, TakesWordsAndStoredNumbersOnly)
{
    // Any number in the same -32768 to 32767 range counts as true when it is nonzero. 0.5 is true
    // even though rounding half to even, as SettingToInteger does, would give 0. 7e3 and 1e3 fit
    // the range, while 1e5 overflows. The words match in any letter case after trimming.
    for (const char *yes : {"True", "TRUE", "true", " tRuE ", "1", " 1", "-1", "0.5", "7e3", "1e3",
                            "32767", "-32768"})
        EXPECT_TRUE(SettingToBoolean(QString::fromUtf8(yes))) << yes;
    for (const char *no : {"False", "false", "FALSE", "0", "0.0", "-0"})
        EXPECT_FALSE(SettingToBoolean(QString::fromUtf8(no))) << no;
    // Other words, such as yes, are refused. Numbers outside the 16-bit range give Overflow rather
    // than TypeMismatch.
    const std::pair<const char *, int> refused[] = {
        {"Maybe", ErrorNumber::TypeMismatch}, {"", ErrorNumber::TypeMismatch},
        {"yes", ErrorNumber::TypeMismatch},   {"Truee", ErrorNumber::TypeMismatch},
        {"1 0", ErrorNumber::TypeMismatch},   {"inf", ErrorNumber::TypeMismatch},
        {"2e999", ErrorNumber::Overflow},     {"-2e999", ErrorNumber::Overflow},
        {"1e5", ErrorNumber::Overflow},       {"32768", ErrorNumber::Overflow},
        {"-32769", ErrorNumber::Overflow}};
    for (const auto &[bad, error] : refused) {
        try {
            SettingToBoolean(QString::fromUtf8(bad));
            ADD_FAILURE() << "converted " << bad;
        } catch (const AppError &raised) {
            EXPECT_EQ(raised.number(), error) << bad;
        }
    }
    // BooleanSettingText writes the capitalised words, which SettingToBoolean accepts again.
    EXPECT_EQ(BooleanSettingText(true), QStringLiteral("True"));
    EXPECT_EQ(BooleanSettingText(false), QStringLiteral("False"));
}
