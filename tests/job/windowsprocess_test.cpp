// The Windows side of shell open, process start and wait: command scripts run by
// cmd.exe, a real program that records the arguments it was given, exit codes and
// error output.
#include <QtGlobal>

#ifdef Q_OS_WIN

#include "job/consoletool.h"
#include "job/runandwait.h"
#include "job/shellopen.h"
#include "job/workfolder.h"
#include "jobfixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <windows.h>

#include <aclapi.h>
#include <sddl.h>

#include <string>

using namespace orbivane;
using namespace orbivane::testing;

namespace {

// The recording program beside the test program (tests/job/argvrecorder_win.cpp).
QString recorder()
{
    // Native separators, because the batch lines quote this path for cmd.exe.
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath()
                                    + QStringLiteral("/orbivane_argv_recorder.exe"));
}

// A temporary folder, as a native path, with files written into it.
struct Folder
{
    QTemporaryDir dir;
    // Initialised from dir, which is declared first and so already exists when path is computed.
    QString path = QDir::toNativeSeparators(dir.path());
    QString operator/(const QString &name) const { return path + u'\\' + name; }
    // Returns the full path, so a caller such as ReturnsTheWholeExitCodeOfTheProcess can write and
    // name a file in one step.
    QString write(const QString &name, const QByteArray &bytes) const
    {
        writeBytes(*this / name, bytes);
        return *this / name;
    }
};

QByteArray quoted(const QString &path)
{
    return '"' + path.toUtf8() + '"';
}

// Sets an environment variable for the programs started within one test.
class ScopedVariable
{
public:
    // Keeps only the pointer to the name, so the name must outlive the object; the tests pass
    // string literals. The destructor unsets the variable rather than restoring any earlier value.
    ScopedVariable(const char *name, const QByteArray &value)
        : m_name(name)
    {
        qputenv(name, value);
    }
    ~ScopedVariable() { qunsetenv(m_name); }

private:
    const char *m_name;
};

int finish(ShellOpenResult &opened)
{
    while (!opened.process.waitForEnd(100)) {
    }
    return opened.process.exitCode();
}

} // namespace

TEST(WindowsShellOpen, LaunchFailuresComeBackAsCodesWithErrors)
{
    Folder folder;
    folder.write(QStringLiteral("document.pdf"), "%PDF-1.4");
    // chopped(1) drops the closing quote, leaving the line unbalanced so it gives 11.
    folder.write(QStringLiteral("unbalanced.bat"), quoted(recorder()).chopped(1));
    folder.write(QStringLiteral("empty.bat"), "");
    folder.write(QStringLiteral("runs-missing.bat"), quoted(folder / "missing-tool.exe") + " -x");
    folder.write(QStringLiteral("runs-in-missing-folder.bat"), quoted(folder / "gone\\tool.exe"));
    // cmd.exe would expand the "%" of a name: such a line is refused before anything runs.
    folder.write(QStringLiteral("percent.bat"),
                 quoted(folder / "script.bat") + " \"C:\\In\\100%PATH%.pdf\"");
    // If script.bat ever ran, it would write ran.txt beside itself; the check after the loop
    // proves the percent line was refused before cmd.exe saw it.
    folder.write(QStringLiteral("script.bat"), "@echo ran> \"%~dp0ran.txt\"\r\n");
    folder.write(QStringLiteral("ok.bat"), quoted(recorder()));

    const struct
    {
        QString file;
        QString directory;
        QString verb;
        qint32 code;
    } cases[] = {
        {folder / "missing.bat", folder.path, "open", 2},
        {folder / "no-folder\\x.bat", folder.path, "open", 3},
        {folder / "ok.bat", folder / "no-folder", "open", 3},
        {folder / "unbalanced.bat", folder.path, "open", 11},
        {folder / "empty.bat", folder.path, "open", 11},
        {folder / "runs-missing.bat", folder.path, "open", 2},
        {folder / "runs-in-missing-folder.bat", folder.path, "open", 3},
        {folder / "percent.bat", folder.path, "open", 11},
        {folder / "document.pdf", folder.path, "open", 31},
        {folder.path, folder.path, "open", 31},
        {folder / "ok.bat", folder.path, "print", 31},
    };
    for (const auto &c : cases) {
        ShellOpenResult opened = ShellOpen(c.file, ShowCommand::Hide, QString(), c.directory,
                                           c.verb);
        EXPECT_EQ(opened.code, c.code) << c.file.toStdString();
        ASSERT_TRUE(opened.error.has_value()) << c.file.toStdString();
        EXPECT_FALSE(opened.process.isStarted());
    }
    // No case may have run any program, including the one percent.bat names.
    EXPECT_FALSE(QFile::exists(folder / "ran.txt"));
}

// The line holds a quoted path ending in a backslash, the cmd.exe characters &, ^ and !, and a
// name in non-ASCII UTF-8. The recorder must receive each of them unchanged.
TEST(WindowsShellOpen, StartsTheBatchLineInTheDefaultDirectory)
{
    Folder folder;
    QDir(folder.path).mkdir(QStringLiteral("work"));
    // The batch line's own rule: doubled quotes are one, a backslash is a backslash.
    folder.write(QStringLiteral("go.BAT"),
                 quoted(recorder())
                     + " one \"two three\" \"C:\\Out\\\" \"a & b ^c !d!\" "
                       "\"say \"\"hi\"\"\" \"Gr\xc3\xbc\xc3\x9f"
                       "e.pdf\"\r\n");
    // The recorder exits with this value; scoping it keeps later tests on the default exit code.
    const ScopedVariable exitCode("ORBIVANE_RECORDER_EXIT", "7");

    ShellOpenResult opened = ShellOpen(folder / "go.BAT", ShowCommand::Hide, QString(),
                                       folder / "work", QStringLiteral("Open"));
    ASSERT_FALSE(opened.error.has_value()) << opened.error->description().toStdString();
    EXPECT_GT(opened.code, 32);
    // The batch's exit code 7 comes back through the process handle.
    EXPECT_EQ(finish(opened), 7);
    EXPECT_EQ(recordedArguments(folder / "work\\argv.bin"),
              (QList<QByteArray>{"one", "two three", "C:\\Out\\", "a & b ^c !d!", "say \"hi\"",
                                 "Gr\xc3\xbc\xc3\x9f"
                                 "e.pdf"}));
}

// The rotation's own path: the batch line starts a command script that hands every
// argument on to the program beside it.
TEST(WindowsShellOpen, AStartScriptHandsEveryArgumentOnUnchanged)
{
    // run-console.bat forwards %* and passes the recorder's errorlevel on as its own exit code.
    // executor.bat calls it with arguments containing &, ^, parentheses and forward-slash paths.
    Folder folder;
    folder.write(QStringLiteral("run-console.bat"),
                 "@" + quoted(recorder()) + " %*\r\n@exit /b %errorlevel%\r\n");
    folder.write(QStringLiteral("executor.bat"),
                 quoted(folder / "run-console.bat")
                     + " -f \"C:/Docs/Scan 1 & 2 (^final^).pdf\" -r \"all:-90\" "
                       "-o \"//server/share/Out\" rotate");
    // The recorder writes this text to its error output; only the pass that has an error file
    // keeps it.
    const ScopedVariable message("ORBIVANE_RECORDER_STDERR", "error: cannot read the file");

    // argv.bin is removed first, so each pass checks only its own recording.
    for (const bool withErrorFile : {false, true}) {
        QFile::remove(folder / "argv.bin");
        qint32 show = ShowCommand::Hide;
        const QString errorFile = withErrorFile ? folder / "executor.err" : QString();
        EXPECT_EQ(RunAndWait(folder / "executor.bat", show, folder.path, errorFile), 0);
        EXPECT_EQ(recordedArguments(folder / "argv.bin"),
                  (QList<QByteArray>{"-f", "C:/Docs/Scan 1 & 2 (^final^).pdf", "-r", "all:-90",
                                     "-o", "//server/share/Out", "rotate"}))
            << withErrorFile;
    }
    // Only the second pass named an error file; it holds exactly the recorder's error output.
    EXPECT_EQ(readBytes(folder / "executor.err"), "error: cannot read the file");
    // Nothing holds the file once the tool has ended: the next file's run removes it.
    EXPECT_TRUE(QFile::remove(folder / "executor.err"));
}

TEST(WindowsRunAndWait, ReturnsTheWholeExitCodeOfTheProcess)
{
    Folder folder;
    const QString batch = folder.write(QStringLiteral("executor.bat"), quoted(recorder()));
    // The codes above the signed 32-bit range come back wrapped. For example, 3221225477 read with
    // toUInt and cast to qint32 is 3221225477 - 4294967296 = -1073741819, and RunAndWait must
    // return that same value.
    for (const char *code : {"0", "2", "259", "3221225477"}) {
        const ScopedVariable exitCode("ORBIVANE_RECORDER_EXIT", code);
        for (const bool withErrorFile : {false, true}) {
            qint32 show = ShowCommand::Hide;
            const QString errorFile = withErrorFile ? folder / "executor.err" : QString();
            EXPECT_EQ(RunAndWait(batch, show, folder.path, errorFile),
                      qint32(QByteArray(code).toUInt()))
                << code << withErrorFile;
        }
    }
}

TEST(WindowsRunAndWait, FailedLaunchesGiveTheirResultAtOnce)
{
    Folder folder;
    qint32 show = 0;
    // A missing batch fails at once, without waiting on any process, and gives this negative
    // number.
    EXPECT_EQ(RunAndWait(folder / "missing.bat", show, folder.path), -2147221451);
    // A missing folder gives a different number, written here as 76 - 2147221504, which is
    // -2147221428.
    EXPECT_EQ(RunAndWait(folder / "nowhere\\x.bat", show, folder.path), 76 - 2147221504);
}

TEST(WindowsConsoleTool, TheBatchLineKeepsTheWorkFolderAndGivesForwardSlashes)
{
    // The script path is the work folder plus java\run-console.bat, kept with backslashes and
    // quoted. The file and output paths get forward slashes, and the rule is quoted. The line
    // always ends with the rotate command.
    EXPECT_EQ(ConsoleToolCommandLine(QStringLiteral("C:\\Temp"),
                                     QStringLiteral("C:\\Docs\\Scan 1.pdf"),
                                     QStringLiteral("D:\\Out"), QStringLiteral("all:-90")),
              QStringLiteral("\"C:\\Temp\\java\\run-console.bat\" -f \"C:/Docs/Scan 1.pdf\" -r "
                             "\"all:-90\" -o \"D:/Out\" rotate"));
    // A UNC path \\srv\in becomes //srv/in.
    EXPECT_EQ(ConsoleToolCommandLine(QStringLiteral("C:\\Temp"),
                                     QStringLiteral("\\\\srv\\in\\a.pdf"),
                                     QStringLiteral("\\\\srv\\out"), QStringLiteral("all:90")),
              QStringLiteral("\"C:\\Temp\\java\\run-console.bat\" -f \"//srv/in/a.pdf\" -r "
                             "\"all:90\" -o \"//srv/out\" rotate"));
}

TEST(WindowsWorkFolder, TheLockExcludesEveryOtherHolder)
{
    Folder folder;
    WorkFolderLock first;
    WorkFolderLock second;
    // While first holds the lock, a second holder is told Busy, not Unavailable. After release,
    // the second may take it.
    EXPECT_EQ(first.tryTake(folder.path), WorkFolderLock::Attempt::Taken);
    EXPECT_EQ(second.tryTake(folder.path), WorkFolderLock::Attempt::Busy);
    first.release();
    EXPECT_EQ(second.tryTake(folder.path), WorkFolderLock::Attempt::Taken);
    // A folder that does not exist gives Unavailable instead of Busy.
    EXPECT_EQ(first.tryTake(folder / "missing"), WorkFolderLock::Attempt::Unavailable);
}

TEST(WindowsWorkFolder, OwnEntriesAreThoseOfThisUser)
{
    Folder folder;
    folder.write(QStringLiteral("run-console.bat"), "@exit /b 0\r\n");
    // A file and a folder this test just created count as the user's own. A missing path and an
    // empty string do not.
    EXPECT_TRUE(IsOwnPrivateEntry(folder / "run-console.bat"));
    EXPECT_TRUE(IsOwnPrivateEntry(folder.path));
    EXPECT_FALSE(IsOwnPrivateEntry(folder / "missing.bat"));
    EXPECT_FALSE(IsOwnPrivateEntry(QString()));

    // Everyone may change it: not the user's own any more.
    EXPLICIT_ACCESS_W everyone{};
    wchar_t world[] = L"S-1-1-0";
    PSID worldSid = nullptr;
    ASSERT_TRUE(::ConvertStringSidToSidW(world, &worldSid));
    everyone.grfAccessPermissions = GENERIC_ALL;
    everyone.grfAccessMode = GRANT_ACCESS;
    everyone.Trustee.TrusteeForm = TRUSTEE_IS_SID;
    everyone.Trustee.TrusteeType = TRUSTEE_IS_WELL_KNOWN_GROUP;
    // The converted SID is passed as the trustee name; TRUSTEE_IS_SID tells the API to read it
    // that way.
    everyone.Trustee.ptstrName = static_cast<LPWSTR>(worldSid);
    PACL acl = nullptr;
    // With no old ACL given, the new ACL holds only the one grant. SetNamedSecurityInfoW then
    // replaces the file's DACL with it. Both the ACL and the SID were allocated by these system
    // calls and are freed with LocalFree.
    ASSERT_EQ(::SetEntriesInAclW(1, &everyone, nullptr, &acl), DWORD(ERROR_SUCCESS));
    // Kept in a std::wstring because SetNamedSecurityInfoW takes a non-const name pointer, which
    // path.data() provides.
    std::wstring path = QString(folder / "run-console.bat").toStdWString();
    ASSERT_EQ(::SetNamedSecurityInfoW(path.data(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION,
                                      nullptr, nullptr, acl, nullptr),
              DWORD(ERROR_SUCCESS));
    ::LocalFree(acl);
    ::LocalFree(worldSid);
    // The same file, now writable by every user, no longer counts as the user's own.
    EXPECT_FALSE(IsOwnPrivateEntry(folder / "run-console.bat"));
}

#endif
