#include "job/argumentquoting.h"
#include "job/process.h"
#include "support/testfiles.h"

#include <QDir>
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
    EXPECT_EQ(CommandScriptLine(QStringLiteral("C:\\Temp\\java\\run-console.bat"),
                                {QStringLiteral("-f"), QStringLiteral("C:/In/a & b ^c.pdf"),
                                 QStringLiteral("-o"), QStringLiteral("D:\\Out\\")}),
              QStringLiteral("\"C:\\Temp\\java\\run-console.bat\" \"-f\" \"C:/In/a & b ^c.pdf\" "
                             "\"-o\" \"D:\\Out\\\\\""));
}

// cmd.exe expands "%NAME%" even inside quotes, and no escape holds in every cmd.exe:
// such an argument is refused rather than handed over as another file's name.
TEST(CommandScriptLine, RefusesWhatCmdCannotTakeLiterally)
{
    const QString script = QStringLiteral("C:\\a.bat");
    for (const QString &bad :
         {QStringLiteral("100%PATH%.pdf"), QStringLiteral("50% off.pdf"), QStringLiteral("a\"b"),
          QStringLiteral("line\nbreak"), QStringLiteral("cr\rhere"), QString(QChar(u'\0'))})
        EXPECT_EQ(CommandScriptLine(script, {bad}), std::nullopt) << bad.toStdString();
    EXPECT_EQ(CommandScriptLine(QStringLiteral("C:\\a\".bat"), {}), std::nullopt);
    EXPECT_EQ(CommandScriptLine(QStringLiteral("C:\\%TEMP%\\a.bat"), {}), std::nullopt);
}

#ifdef Q_OS_WIN
// A real command script, started hidden through the process seam, writes the
// arguments it received; cmd.exe must have expanded, split or redirected nothing.
TEST(CommandScriptLine, AScriptReceivesEveryCharacterLiterally)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = QDir::toNativeSeparators(dir.path());
    orbivane::testing::writeBytes(dir.filePath(QStringLiteral("echo args.bat")),
                                  "@echo %*> \"%~dp0received.txt\"\r\n");
    qputenv("ORBIVANE_PROBE", "expanded");
    const QList<QByteArray> arguments{"a & b > c.txt", "x^y|z", "!ORBIVANE_PROBE!", "C:\\Out\\"};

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
    EXPECT_EQ(StartProcess(start).shellCode, ShellCode::BadFormat);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("received.txt"))));
}
#endif
