/*
 * Checks how ShellOpen launches a file on POSIX and how ShellOpenError turns each launch code into
 * an error number, description and source. A failed launch must give a code at or below 32, an
 * error whose number matches ShellOpenError of that code, and no started process. A ".bat" file is
 * read as a single command line that runs with the default directory as its working folder.
 * Parameters are split on quotes and never read by a shell. A separate set of rules decides the
 * show command that is used, whatever was asked for. finish polls the started process until it
 * ends and returns its exit code.
 */
#include "job/shellopen.h"
#include "jobfixtures.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orbivane;
using namespace orbivane::testing;

namespace {

// Waits for a started process without a window loop; the tests here look at the launch.
[[maybe_unused]] int finish(ShellOpenResult &opened)
{
    // Polls in 100 ms slices until the process has ended; the loop body is empty because
    // waitForEnd itself does the waiting.
    while (!opened.process.waitForEnd(100)) {
    }
    return opened.process.exitCode();
}

} // namespace

// Each launch code must give a fixed number and text. Codes 0 and 8 share number 7, and 29 and 30
// share 285 but differ in text. Code 4 has the same text as code 1 but its own number, so the text
// alone does not identify the code.
TEST(ShellOpenError, FailureTableNumbersAndTexts)
{
    const struct
    {
        qint32 code;
        qint32 number;
        const char *text;
    } cases[] = {
        {0, 7, "Out of memory"},
        {1, -2147220455,
         "An error occurred occurred whilst trying to open or print the selected file."},
        {2, 53, "File not found"},
        {3, 76, "Path not found"},
        {5, 75, "Path/file access error"},
        {8, 7, "Out of memory"},
        {11, -2147220445, "The executable file is invalid or corrupt"},
        {26, 75, "A sharing violation occurred."},
        {27, -2147220429, "This file type does not have a valid file association."},
        {28, 286, "The file could not be opened due to time out. Please try again in a moment."},
        {29, 285,
         "The file could not be opened because the DDE transaction failed. Please try again in a "
         "moment."},
        {30, 285,
         "The file could not be opened because the target application is busy. Please try again in "
         "a moment."},
        {31, -2147220425, "No application is associated with this file type."},
        {32, 48, "The specified dynamic-link library was not found."},
        {4, -2147220452,
         "An error occurred occurred whilst trying to open or print the selected file."},
    };
    for (const auto &c : cases) {
        const AppError error = ShellOpenError(c.code);
        EXPECT_EQ(error.number(), c.number) << c.code;
        EXPECT_EQ(error.description(), QString::fromUtf8(c.text)) << c.code;
        // Every code gives the same source string, whatever its number.
        EXPECT_EQ(error.source(), QStringLiteral("job_tests.GShell")) << c.code;
    }
}

#ifndef Q_OS_WIN // POSIX only
TEST(ShellOpen, LaunchFailuresComeBackAsCodesWithErrors)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    writeBytes(root + "/document.pdf", "%PDF-1.4");
    writeBytes(root + "/not-executable", "#!/bin/sh\n");
    // writeScript makes the file executable; its content is then replaced with plain text. Owner
    // read and execute only leaves a runnable file that names no interpreter, which must give 11.
    writeScript(root + "/no-interpreter-line", "");
    writeBytes(root + "/no-interpreter-line", "just text\n"); // executable, but no program
    QFile::setPermissions(root + "/no-interpreter-line", QFile::ReadOwner | QFile::ExeOwner);
    // A quote that is never closed makes the batch line unreadable, giving 11.
    writeBytes(root + "/unbalanced.bat", "\"/bin/true");
    // Two lines are refused just like an empty file: a batch must hold exactly one command line.
    writeBytes(root + "/two-lines.bat", "/bin/true\n/bin/true\n");
    writeBytes(root + "/empty.bat", "");
    // The batch itself is valid, but the program it names lacks execute permission, so the launch
    // gives 5 instead of 31.
    writeBytes(root + "/runs-non-executable.bat",
               "\"" + QFile::encodeName(root) + "/not-executable\"");
    writeBytes(root + "/runs-missing.bat", "\"" + QFile::encodeName(root) + "/missing-tool\" -x");
    writeBytes(root + "/runs-in-missing-folder.bat",
               "\"" + QFile::encodeName(root) + "/gone/tool\"");
    writeBytes(root + "/ok.bat", "/bin/true");

    const struct
    {
        QString file;
        QString directory;
        QString verb;
        qint32 code;
    } cases[] = {
        {root + "/missing.bat", root, "open", 2},
        {root + "/no-folder/x.bat", root, "open", 3},
        {root + "/ok.bat", root + "/no-folder", "open", 3},
        {root + "/unbalanced.bat", root, "open", 11},
        {root + "/two-lines.bat", root, "open", 11},
        {root + "/empty.bat", root, "open", 11},
        {root + "/runs-non-executable.bat", root, "open", 5},
        {root + "/runs-missing.bat", root, "open", 2},
        {root + "/runs-in-missing-folder.bat", root, "open", 3},
        {root + "/no-interpreter-line", root, "open", 11},
        {root + "/document.pdf", root, "open", 31},
        {root + "/not-executable", root, "open", 31},
        {root, root, "open", 31},
        {root + "/ok.bat", root, "print", 31},
        {QString(), root, "open", 2},
    };
    for (const auto &c : cases) {
        ShellOpenResult opened = ShellOpen(c.file, ShowCommand::Hide, QString(), c.directory,
                                           c.verb);
        EXPECT_EQ(opened.code, c.code) << c.file.toStdString();
        ASSERT_TRUE(opened.error.has_value()) << c.file.toStdString();
        // The code and the attached error must agree, so the error's number is compared with the
        // one the table gives for the same code.
        EXPECT_EQ(opened.error->number(), ShellOpenError(c.code).number());
        EXPECT_FALSE(opened.process.isStarted());
    }
}
#endif

#ifndef Q_OS_WIN // POSIX only
// The upper-case ".BAT" extension, the "Open" verb and the CRLF line end must all be accepted. The
// tool writes argv.bin into its working folder, so finding it under work proves the default
// directory was used.
TEST(ShellOpen, StartsTheBatchLineInTheDefaultDirectory)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    QDir(root).mkdir(QStringLiteral("work"));
    writeScript(root + "/tool", kRecordArguments + "exit 7\n");
    writeBytes(root + "/go.BAT", "\"" + QFile::encodeName(root) + "/tool\" one \"two three\"\r\n");

    ShellOpenResult opened = ShellOpen(root + "/go.BAT", ShowCommand::Hide, QString(),
                                       root + "/work", QStringLiteral("Open"));
    ASSERT_FALSE(opened.error.has_value()) << opened.error->description().toStdString();
    // Success codes lie above 32; every failure code in the table is 32 or below.
    EXPECT_GT(opened.code, 32);
    EXPECT_TRUE(opened.process.isStarted());
    EXPECT_EQ(finish(opened), 7);
    // The quoted "two three" stays one argument, and the trailing CR is not passed on as part of
    // the last one.
    EXPECT_EQ(recordedArguments(root + "/work/argv.bin"), (QList<QByteArray>{"one", "two three"}));
}
#endif

#ifndef Q_OS_WIN // POSIX only
TEST(ShellOpen, StartsAnExecutableWithItsParameters)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    writeScript(root + "/tool", kRecordArguments);

    // The bare name "tool" is found in the default directory. "$d" arrives literally, which shows
    // no shell expanded the parameters.
    ShellOpenResult opened = ShellOpen(QStringLiteral("tool"), ShowCommand::ShowNormal,
                                       QStringLiteral("-a \"b c\" \"$d\""), root,
                                       QStringLiteral("open"));
    ASSERT_FALSE(opened.error.has_value());
    EXPECT_EQ(finish(opened), 0);
    EXPECT_EQ(recordedArguments(root + "/argv.bin"), (QList<QByteArray>{"-a", "b c", "$d"}));

    // An unclosed quote in the parameters is refused with the same code 11 as an unclosed quote in
    // a batch line.
    ShellOpenResult unbalanced = ShellOpen(root + "/tool", 1, QStringLiteral("\"x"), root, "open");
    EXPECT_EQ(unbalanced.code, 11);
}
#endif

#ifndef Q_OS_WIN // POSIX only
// Hidden means no console: the program's output goes nowhere. The rules decide when
// a program is hidden whatever show command was asked for.
TEST(ShellOpen, ShowCommandRules)
{
    // The where script records the target of its standard output from /proc. A hidden program's
    // output goes to /dev/null, so that target shows whether it was hidden.
    QTemporaryDir dir;
    const QString root = dir.path();
    // A folder whose name contains ".exe" is what triggers the hidden rule in the last two cases.
    const QString exeFolder = root + "/Tools.exe.d";
    QDir(root).mkdir(QStringLiteral("Tools.exe.d"));
    for (const QString &folder : {root, exeFolder}) {
        writeScript(folder + "/where",
                    "to=$(readlink /proc/$$/fd/1); printf %s \"$to\" > \"$1\"\n");
        // The batch runs ./where relative to its working folder, so each folder gets its own copy.
        // Both copies write to root/out.
        writeBytes(folder + "/where.bat", "./where \"" + QFile::encodeName(root) + "/out\"");
    }

    const struct
    {
        QString file;
        qint32 asked;
        QString directory;
        int used;
        bool toNull;
    } cases[] = {
        {root + "/where.bat", ShowCommand::Hide, root, 0, true},
        {root + "/where.bat", ShowCommand::ShowNormal, root, 1, false},
        {exeFolder + "/where.bat", ShowCommand::ShowNormal, exeFolder, 0,
         true}, // ".exe" in a folder
        {exeFolder + "/where.bat", 3, exeFolder, 0, true},
    };
    for (const auto &c : cases) {
        ShellOpenResult opened = ShellOpen(c.file, c.asked, QString(), c.directory, "open");
        ASSERT_FALSE(opened.error.has_value()) << c.file.toStdString();
        EXPECT_EQ(opened.showCommand, c.used) << c.file.toStdString();
        finish(opened);
        // trimmed drops any line end, so only the recorded target itself is compared with
        // /dev/null.
        EXPECT_EQ(readBytes(root + "/out").trimmed() == "/dev/null", c.toNull)
            << c.file.toStdString();
    }

    // With neither parameters nor a default directory the program is shown normally,
    // ".exe" or not. (Nothing is started here: the file is relative to our own folder.)
    EXPECT_EQ(ShellOpen(exeFolder + "/missing.bat", 0, QString(), QString(), "open").showCommand,
              1);
    // Here a default directory is given and the file sits in the ".exe" folder, so show command 5
    // becomes 0. The show command is decided even though the launch then fails.
    EXPECT_EQ(ShellOpen(exeFolder + "/missing.bat", 5, QString(), exeFolder, "open").showCommand,
              0);
}
#endif
