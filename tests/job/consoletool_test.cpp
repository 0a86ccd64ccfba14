#include "core/fileattributes.h"
#include "core/pathfiles.h"
#include "core/places.h"
#include "job/consoletool.h"
#include "jobfixtures.h"
#include "pagerotations.h"
#include "support/scripteddialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

using namespace orbivane;
using namespace orbivane::testing;

namespace {

QString runLocation()
{
    return procedureLocation(QStringLiteral("Form1"), QStringLiteral("PushButton2_Click"));
}

// A temporary work folder (TEMP) with a java folder whose start script records the
// arguments it gets, appends "touched" to the file named after -f and exits with 3.
class FakeToolFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(java()));
        writeScript(java() + "/run-console.bat",
                    kRecordArguments + "printf touched >> \"$2\"\nexit 3\n");
        writeBytes(java() + "/pdfsam-console-2.3.1e.jar", "marker");
    }

    QString work() const { return workFolder(); }
    QString java() const { return workFolder() + "/java"; }

    QTemporaryDir m_work;
    ScopedWorkFolder m_env{m_work.path()};
    ScriptedDialogs m_dialogs;
    ErrorTrap m_trap{m_dialogs, runLocation()};
};

} // namespace

#ifndef Q_OS_WIN // POSIX only
TEST(ConsoleToolCommandLine, EighteenPieces)
{
    const struct
    {
        const char *work, *input, *output, *rotation, *line;
    } cases[] = {
        {"/tmp", "/Docs/Scan 1.pdf", "/Out", "all:-90",
         R"("/tmp/java/run-console.bat" -f "/Docs/Scan 1.pdf" -r "all:-90" -o "/Out" rotate)"},
        {"/tmp", "//srv/share/a.pdf", "//srv/share", "all:180",
         R"("/tmp/java/run-console.bat" -f "//srv/share/a.pdf" -r "all:180" -o "//srv/share" rotate)"},
        {"/tmp", "/in/a.pdf", "", "all:-180", // the root folder comes as the empty text
         R"("/tmp/java/run-console.bat" -f "/in/a.pdf" -r "all:-180" -o "" rotate)"},
        // A "\" is a name character on POSIX and stays; a double quote is doubled.
        {"/w\\x", "/in/a\\b \"c\".pdf", "/out", "all:90",
         R"("/w\x/java/run-console.bat" -f "/in/a\b ""c"".pdf" -r "all:90" -o "/out" rotate)"},
        // A row's own rule is the same one quoted argument.
        {"/tmp", "/in/a.pdf", "/out", "odd:90,even:-90",
         R"("/tmp/java/run-console.bat" -f "/in/a.pdf" -r "odd:90,even:-90" -o "/out" rotate)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ConsoleToolCommandLine(QString::fromUtf8(c.work), QString::fromUtf8(c.input),
                                         QString::fromUtf8(c.output),
                                         QString::fromUtf8(c.rotation)),
                  QString::fromUtf8(c.line));
}
#endif

#ifndef Q_OS_WIN // POSIX only
TEST_F(FakeToolFolder, WritesTheBatchFileAndRunsItInTheToolFolder)
{
    QTemporaryDir files;
    const QString input = files.path() + "/Scan 1.pdf";
    writeBytes(input, "pdf");
    writeBytes(java() + "/executor.bat", "an older, much longer batch line that must not survive");

    const std::optional<qint32> result = InvokeConsoleTool(input, files.path(),
                                                           QStringLiteral("all:-270"), m_trap);

    EXPECT_EQ(result, 3);
    EXPECT_EQ(m_trap.step(), 164);
    EXPECT_TRUE(m_dialogs.shown.empty());
    const QString line = ConsoleToolCommandLine(work(), input, files.path(), "all:-270");
    EXPECT_EQ(readBytes(java() + "/executor.bat"), line.toUtf8()); // no line terminator
    EXPECT_EQ(recordedArguments(java() + "/argv.bin"),
              (QList<QByteArray>{"-f", QFile::encodeName(input), "-r", "all:-270", "-o",
                                 QFile::encodeName(files.path()), "rotate"}));
}
#endif

#ifndef Q_OS_WIN // POSIX only
// Every file name reaches the tool as one intact argument and the tool touches that
// file only, never a neighbour.
TEST_F(FakeToolFolder, HostileFileNamesArriveIntact)
{
    const QString names[] = {
        QStringLiteral("with space.pdf"),
        QStringLiteral("*.pdf"),
        QStringLiteral("?.pdf"),
        QStringLiteral("a\"b.pdf"),
        QStringLiteral("a\"b\"c.pdf"),
        QStringLiteral("end\""),
        QStringLiteral("$HOME.pdf"),
        QStringLiteral("`touch x`.pdf"),
        QStringLiteral("a;rm b.pdf"),
        QStringLiteral("new\nline.pdf"),
        QStringLiteral("Ünïcødé жизнь.pdf"),
        QStringLiteral("back\\slash.pdf"),
        QStringLiteral("%TEMP%.pdf"),
        QStringLiteral("'single'.pdf"),
        QStringLiteral(" lead and trail .pdf"),
        QStringLiteral("tab\there.pdf"),
        QStringLiteral("-f"),
    };
    QTemporaryDir files;
    const QString output = files.path() + "/out \"$(x)\";`y`";
    QDir().mkpath(output);
    const QStringList neighbours{"a.pdf", "abc.pdf",  "ab.pdf",  "b.pdf",
                                 "x",     "HOME.pdf", "line.pdf"};
    for (const QString &name : neighbours)
        writeBytes(files.path() + u'/' + name, "neighbour");
    for (const QString &name : names)
        writeBytes(files.path() + u'/' + name, "pdf");

    for (const QString &name : names) {
        const QString input = files.path() + u'/' + name;
        EXPECT_EQ(InvokeConsoleTool(input, output, QStringLiteral("all:90"), m_trap), 3)
            << name.toStdString();
        EXPECT_EQ(recordedArguments(java() + "/argv.bin"),
                  (QList<QByteArray>{"-f", QFile::encodeName(input), "-r", "all:90", "-o",
                                     QFile::encodeName(output), "rotate"}))
            << name.toStdString();
        EXPECT_EQ(readBytes(input), "pdftouched") << name.toStdString();
    }
    for (const QString &name : neighbours)
        EXPECT_EQ(readBytes(files.path() + u'/' + name), "neighbour") << name.toStdString();
    EXPECT_TRUE(m_dialogs.shown.empty());
}
#endif

#ifndef Q_OS_WIN // POSIX only
TEST_F(FakeToolFolder, AFailedBatchWriteIsReportedAtStep162AndNothingRuns)
{
    // The batch file cannot be written where a folder has its name.
    QDir(java()).mkdir(QStringLiteral("executor.bat"));

    const std::optional<qint32> result = InvokeConsoleTool(
        QStringLiteral("/in/a.pdf"), QStringLiteral("/out"), "all:90", m_trap);

    EXPECT_EQ(result, -2147221451); // as for a missing batch file
    EXPECT_EQ(m_trap.step(), 164);
    ASSERT_EQ(m_dialogs.shown.size(), 1u);
    EXPECT_EQ(m_dialogs.shown[0].text,
              errorReportText(QStringLiteral("Path/File access error"), runLocation(), 162));
    EXPECT_FALSE(QFileInfo::exists(java() + "/argv.bin"));
}
#endif

#ifndef Q_OS_WIN // POSIX only
TEST_F(FakeToolFolder, AStaleBatchFileIsNeverRun)
{
    writeBytes(java() + "/executor.bat",
               "\"" + QFile::encodeName(java()) + "/run-console.bat\" stale");
    QFile::setPermissions(java(), QFile::ReadOwner | QFile::ExeOwner);

    std::optional<qint32> result;
    {
        // The permission bits protect it from anyone but root; the seam from root too.
        WriteProtectedFolderForTesting protection(java());
        result = InvokeConsoleTool(QStringLiteral("/in/a.pdf"), QStringLiteral("/out"), "all:90",
                                   m_trap);
    }
    QFile::setPermissions(java(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    EXPECT_EQ(result, -2147221451);
    ASSERT_EQ(m_dialogs.shown.size(), 1u);
    EXPECT_TRUE(m_dialogs.shown[0].text.contains(QStringLiteral("at line 162")));
    EXPECT_FALSE(QFileInfo::exists(java() + "/argv.bin"));
}
#endif

#ifndef Q_OS_WIN // POSIX only
TEST_F(FakeToolFolder, AMissingToolFolderIsReportedOnce)
{
    QDir(java()).removeRecursively();
    EXPECT_EQ(
        InvokeConsoleTool(QStringLiteral("/in/a.pdf"), QStringLiteral("/out"), "all:90", m_trap),
        -2147221451);
    ASSERT_EQ(m_dialogs.shown.size(), 1u);
    EXPECT_EQ(m_dialogs.shown[0].text,
              errorReportText(QStringLiteral("Path not found"), runLocation(), 162));
}
#endif

// The real chain: executor.bat written by the invocation, opened through the shell
// layer, run-console.bat, and the console tool, on a copy of the program's java folder.
TEST(ConsoleToolChain, RotatesARealFile)
{
    const QString shipped = QStringLiteral(ORBIVANE_PROGRAM_DIR "/java");
    if (!QFileInfo::exists(shipped + "/pdfsam-console-2.3.1e.jar")
        || !QFileInfo::exists(shipped + "/run-console.bat"))
        GTEST_SKIP() << "the console tool is not built: no java folder in "
                     << shipped.toStdString();

    QTemporaryDir work;
    ScopedWorkFolder env(work.path());
    CopyFolderOver(shipped, workFolder() + "/java");
    QTemporaryDir files;
#ifdef Q_OS_WIN
    // No double quote in a Windows name; "&" and "^" mean something to cmd.exe, and the
    // Cyrillic letters are in no Western code page, so only UTF-16 carries them through.
    const QString name = QStringLiteral("in & (^x^) ü Отчёт.pdf");
#else
    const QString name = QStringLiteral("in \"$x\" ü.pdf");
#endif
    const QString input = files.path() + "/" + name;
    const QString output = files.path() + "/out folder";
    QDir().mkpath(output);
    ASSERT_TRUE(QFile::copy(corpusFile(QStringLiteral("minimal.pdf")), input));
    const QByteArray original = readBytes(input);

    ScriptedDialogs dialogs;
    ErrorTrap trap{dialogs, runLocation()};
    EXPECT_EQ(InvokeConsoleTool(input, output, QStringLiteral("all:90"), trap), 0);
    EXPECT_TRUE(dialogs.shown.empty());

    const QString result = output + "/" + name;
    ASSERT_TRUE(QFileInfo::exists(result));
    EXPECT_EQ(readBytes(input), original);
    EXPECT_EQ(pageRotations(result).value(0, -1), 90);
}
