/*
 * Tests how arguments are quoted for a program's command line and for a line run through a command
 * script. QuotedProgramArgument wraps each argument in quotes and escapes backslashes and quotes,
 * so that the Windows split of a command line reads back the exact text. CommandScriptLine quotes
 * each piece the same way. It returns no value when an argument or the script path holds something
 * cmd.exe might expand, judged by whether the line is expanded once or twice. On Windows the last
 * two tests run real scripts through StartProcess and compare what arrives with what was sent.
 */
#include "job/argumentquoting.h"
#include "job/process.h"
#include "support/testfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_WIN
#include <windows.h>

#include <shellapi.h>
#endif

using namespace orbivane;

namespace {

// Arguments a file name or the tool's command line can hold, with what makes each one
// hard: blanks, a trailing backslash before the closing quote, backslashes before a
// quote, and the characters cmd.exe would act on.
const struct
{
    const char16_t *argument;
    // Backslashes are doubled only where a quote follows them, the closing quote included.
    // "C:\Out\" ends in two backslashes before the closing quote, while a share path's inner
    // backslashes stay single. In a\"b the one backslash before a quote becomes three: two for the
    // backslash and one for the escaped quote.
    const char16_t *quoted;
} kProgramArguments[] = {
    {u"", u"\"\""},
    {u"plain", u"\"plain\""},
    {u"C:/Docs/Scan 1.pdf", u"\"C:/Docs/Scan 1.pdf\""},
    {u"C:\\Out\\", u"\"C:\\Out\\\\\""},
    {u"\\\\server\\share\\a b.pdf", u"\"\\\\server\\share\\a b.pdf\""},
    {u"say \"hi\"", u"\"say \\\"hi\\\"\""},
    {u"a\\\"b", u"\"a\\\\\\\"b\""},
    {u"tail\\\\", u"\"tail\\\\\\\\\""},
    {u"50% & <more> | ^caret^ !bang!", u"\"50% & <more> | ^caret^ !bang!\""},
    {u"tab\there", u"\"tab\there\""},
};

} // namespace

TEST(QuotedProgramArgument, ReadsBackAsExactlyTheArgument)
{
    for (const auto &c : kProgramArguments) {
        const QString argument = QString::fromUtf16(c.argument);
        EXPECT_EQ(QuotedProgramArgument(argument), QString::fromUtf16(c.quoted))
            << argument.toStdString();
#ifdef Q_OS_WIN
        // The system's own split of a command line is the judge.
        const QString line = QStringLiteral("program.exe ") + QuotedProgramArgument(argument);
        // CommandLineToArgvW splits the line as a program's startup would; exactly two pieces must
        // come back, and the second must equal the argument.
        int count = 0;
        wchar_t **split = ::CommandLineToArgvW(line.toStdWString().c_str(), &count);
        ASSERT_NE(split, nullptr);
        ASSERT_EQ(count, 2) << line.toStdString();
        EXPECT_EQ(QString::fromWCharArray(split[1]), argument) << line.toStdString();
        ::LocalFree(split);
#endif
    }
}

TEST(CommandScriptLine, QuotesEveryArgumentAsForAProgram)
{
    for (const ScriptExpansion expansion : {ScriptExpansion::Once, ScriptExpansion::Twice})
        EXPECT_EQ(
            CommandScriptLine(QStringLiteral("C:\\Temp\\java\\run-console.bat"),
                              {QStringLiteral("-f"), QStringLiteral("C:/In/a & b ^c.pdf"),
                               QStringLiteral("-o"), QStringLiteral("D:\\Out\\")},
                              expansion),
            QStringLiteral("\"C:\\Temp\\java\\run-console.bat\" \"-f\" \"C:/In/a & b ^c.pdf\" "
                           "\"-o\" \"D:\\Out\\\\\""));
}

// What each cmd.exe may expand on the way to the tool, by the forms a name can take.
const struct
{
    // In this table every name with a "%" is refused when the line is expanded twice. When it is
    // expanded once, a single "%", "%%" or "%~dp0" passes, while "%1", "%*" or two "%" with text
    // between them do not.
    const char16_t *name;
    bool expandedOnce; // by Windows' cmd.exe
    bool expandedTwice; // by Wine's
} kPercentForms[] = {
    {u"plain.pdf", false, false},
    {u"^caret^ & <x> | y (!PATH!).pdf", false, false},
    {u"Angebot 50% Rabatt.pdf", false, true},
    {u"100%", false, true},
    {u"50%% off.pdf", false, true},
    {u"%~dp0 copy.pdf", false, true},
    {u"%1 and %* copy.pdf", true, true},
    {u"%ORBIVANE_PROBE%.pdf", true, true},
    {u"100%UNKNOWN% sure.pdf", true, true},
    {u"a %ORBIVANE_PROBE:~0,3% b.pdf", true, true},
    {u"a%%ORBIVANE_PROBE%.pdf", true, true},
    {u"10% and 20%.pdf", true, true},
};

TEST(CommandScriptLine, RefusesWhatCmdMayExpand)
{
    const QString script = QStringLiteral("C:\\a.bat");
    for (const auto &form : kPercentForms) {
        const QString name = QString::fromUtf16(form.name);
        EXPECT_EQ(cmdMayExpand(name, ScriptExpansion::Once), form.expandedOnce)
            << name.toStdString();
        EXPECT_EQ(cmdMayExpand(name, ScriptExpansion::Twice), form.expandedTwice)
            << name.toStdString();
        EXPECT_EQ(CommandScriptLine(script, {name}, ScriptExpansion::Once).has_value(),
                  !form.expandedOnce)
            << name.toStdString();
    }
    // A "%" in one argument and one in another enclose the quotes between them.
    EXPECT_TRUE(
        CommandScriptLine(script, {"-f", "C:/50% off.pdf", "-o", "C:/Out"}, ScriptExpansion::Once));
    // Across arguments, the "%" in "C:/50% off.pdf" and the one in "C:/100%" pair up over the text
    // between them, so this line is refused, while the single "%" above passes.
    EXPECT_FALSE(CommandScriptLine(script, {"-f", "C:/50% off.pdf", "-o", "C:/100%"},
                                   ScriptExpansion::Once));
    // In either mode, a quote, CR, LF or NUL in an argument, or a quote or %NAME% in the script
    // path, gives no line.
    for (const ScriptExpansion expansion : {ScriptExpansion::Once, ScriptExpansion::Twice}) {
        for (const QString &bad : {QStringLiteral("a\"b"), QStringLiteral("line\nbreak"),
                                   QStringLiteral("cr\rhere"), QString(QChar(u'\0'))})
            EXPECT_EQ(CommandScriptLine(script, {bad}, expansion), std::nullopt)
                << bad.toStdString();
        EXPECT_EQ(CommandScriptLine(QStringLiteral("C:\\a\".bat"), {}, expansion), std::nullopt);
        EXPECT_EQ(CommandScriptLine(QStringLiteral("C:\\%TEMP%\\a.bat"), {}, expansion),
                  std::nullopt);
    }
}

#ifdef Q_OS_WIN
// A real command script, started hidden through the process seam, writes the
// arguments it received; cmd.exe must have expanded, split or redirected nothing.
TEST(CommandScriptLine, AScriptReceivesEveryCharacterLiterally)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = QDir::toNativeSeparators(dir.path());
    // The script writes all the arguments it got into received.txt beside itself; ORBIVANE_PROBE
    // is set so that any %...% or !...! expansion would show as changed text.
    orbivane::testing::writeBytes(dir.filePath(QStringLiteral("echo args.bat")),
                                  "@echo %*> \"%~dp0received.txt\"\r\n");
    qputenv("ORBIVANE_PROBE", "expanded");
    const QList<QByteArray> arguments{"a & b > c.txt", "x^y|z", "!ORBIVANE_PROBE!", "C:\\Out\\"};

    // Runs once without and once with an error output file, so that both ways of starting are
    // checked.
    for (const bool withErrorFile : {false, true}) {
        ProcessStart start;
        start.program = QString(folder + QStringLiteral("\\echo args.bat")).toUtf8();
        start.arguments = arguments;
        start.workingFolder = folder;
        start.hidden = true;
        if (withErrorFile)
            start.errorOutputFile = folder + QStringLiteral("\\errors.txt");
        StartOutcome outcome = StartProcess(start);
        ASSERT_EQ(outcome.shellCode, ShellCode::Started) << withErrorFile;
        while (!outcome.process.waitForEnd(100)) {
        }
        EXPECT_EQ(outcome.process.exitCode(), 0);
        EXPECT_EQ(
            orbivane::testing::readBytes(dir.filePath(QStringLiteral("received.txt"))),
            QByteArray("\"a & b > c.txt\" \"x^y|z\" \"!ORBIVANE_PROBE!\" \"C:\\Out\\\\\"\r\n"))
            << withErrorFile;
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("c.txt"))));
    }

    // A "%" is refused before anything runs.
    QFile::remove(dir.filePath(QStringLiteral("received.txt")));
    ProcessStart start;
    start.program = QString(folder + QStringLiteral("\\echo args.bat")).toUtf8();
    start.arguments = {"100%ORBIVANE_PROBE%.pdf"};
    start.hidden = true;
    // A name with a %NAME% pair gets BadFormat and the script never runs, as the absent
    // received.txt shows.
    EXPECT_EQ(StartProcess(start).shellCode, ShellCode::BadFormat);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("received.txt"))));
}

// Each form through the real chain: cmd.exe runs the shipped start script, which hands
// the arguments on to a program beside it that records them. A name is either refused
// before anything runs or arrives byte for byte.
TEST(CommandScriptLine, TheShippedStartScriptHandsOnEveryNameItAcceptsIntact)
{
    const QString shipped = QStringLiteral(ORBIVANE_PROGRAM_DIR "/java/run-console.bat");
    ASSERT_TRUE(QFileInfo::exists(shipped)) << shipped.toStdString();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QFile::copy(shipped, dir.filePath(QStringLiteral("run-console.bat"))));
    const QDir tests(QCoreApplication::applicationDirPath());
    // The recorder is copied under the program name the shipped script starts, so the script hands
    // its arguments to it.
    ASSERT_TRUE(QFile::copy(tests.filePath(QStringLiteral("orbivane_argv_recorder.exe")),
                            dir.filePath(QStringLiteral("orbivane-rotate.exe"))));
    // The compiler's runtime libraries the recorder needs, beside it.
    for (const QString &library : tests.entryList({QStringLiteral("lib*.dll")}, QDir::Files))
        ASSERT_TRUE(QFile::copy(tests.filePath(library), dir.filePath(library)));
    qputenv("ORBIVANE_PROBE", "expanded");
    // commandScriptExpansion tells how this system's cmd.exe expands lines, and that picks which
    // table column decides refusal.
    const ScriptExpansion here = commandScriptExpansion();

    for (const auto &form : kPercentForms) {
        const QString name = QStringLiteral("C:/In/") + QString::fromUtf16(form.name);
        const QList<QByteArray> arguments{"-f", name.toUtf8(), "-o", "C:/Out", "rotate"};
        QFile::remove(dir.filePath(QStringLiteral("argv.bin")));
        ProcessStart start;
        start.program =
            QDir::toNativeSeparators(dir.filePath(QStringLiteral("run-console.bat"))).toUtf8();
        start.arguments = arguments;
        start.workingFolder = dir.path();
        start.hidden = true;
        StartOutcome outcome = StartProcess(start);
        const bool refused = here == ScriptExpansion::Once ? form.expandedOnce : form.expandedTwice;
        if (refused) {
            EXPECT_EQ(outcome.shellCode, ShellCode::BadFormat) << name.toStdString();
            EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("argv.bin"))));
            continue;
        }
        ASSERT_EQ(outcome.shellCode, ShellCode::Started) << name.toStdString();
        while (!outcome.process.waitForEnd(100)) {
        }
        // The recorder's file holds each argument's UTF-8 bytes followed by a NUL, so "-f" adds
        // three bytes.
        QByteArray expected;
        for (const QByteArray &argument : arguments)
            expected += argument + '\0';
        EXPECT_EQ(orbivane::testing::readBytes(dir.filePath(QStringLiteral("argv.bin"))), expected)
            << name.toStdString();
    }
}
#endif
