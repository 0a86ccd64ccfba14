// "Restore original" from the list, through the real console tool in the program's java
// folder: a rotated file is given back byte for byte in its own place; a file the tool
// cannot restore is left exactly as it was, with the tool's reason.
#include "job/restoreoriginal.h"
#include "jobfixtures.h"
#include "support/testfiles.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace orbivane;
using namespace orbivane::testing;

namespace {

const QString kProgramFolder = QStringLiteral(ORBIVANE_PROGRAM_DIR);

// Rotates path in place with the tool, as a run into the file's own folder does.
void rotateInPlace(const QString &path, const QString &rule)
{
    QProcess tool;
    tool.start(ConsoleToolStartScript(kProgramFolder),
               {"-f", path, "-r", rule, "-o", QFileInfo(path).absolutePath(), "rotate"});
    ASSERT_TRUE(tool.waitForFinished(60000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
}

TEST(RestoreOriginal, GivesBackEachRotationInPlaceOneAtATime)
{
    QTemporaryDir folder;
    const QString path = folder.path() + "/Scan März.pdf";
    const QByteArray original = readBytes(corpusFile("to-rotate.pdf"));
    writeBytes(path, original);
    EXPECT_FALSE(CanRestoreOriginal(kProgramFolder, path));

    rotateInPlace(path, "all:90");
    const QByteArray once = readBytes(path);
    rotateInPlace(path, "odd:90,even:-90");
    ASSERT_TRUE(CanRestoreOriginal(kProgramFolder, path));

    RestoreOutcome outcome = RestoreOriginal(kProgramFolder, path);
    EXPECT_TRUE(outcome.restored) << outcome.reason.toStdString();
    EXPECT_EQ(readBytes(path), once);
    outcome = RestoreOriginal(kProgramFolder, path);
    EXPECT_TRUE(outcome.restored) << outcome.reason.toStdString();
    EXPECT_EQ(readBytes(path), original);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"Scan März.pdf"});

    // Nothing left to give back: refused with the tool's reason, the file untouched.
    EXPECT_FALSE(CanRestoreOriginal(kProgramFolder, path));
    outcome = RestoreOriginal(kProgramFolder, path);
    EXPECT_FALSE(outcome.restored);
    EXPECT_TRUE(outcome.reason.startsWith("this file cannot be restored: its last update is not"))
        << outcome.reason.toStdString();
    EXPECT_EQ(readBytes(path), original);
}

#ifdef Q_OS_WIN
// A file another program holds open is not given back; the reason, shown beside the
// file's path, names no path again and says what the user can do.
TEST(RestoreOriginal, AFileHeldOpenIsNamedOnceWithWhatToDo)
{
    QTemporaryDir folder;
    const QString path = QDir::toNativeSeparators(folder.path() + "/Protokoll Sitzung.pdf");
    writeBytes(path, readBytes(corpusFile("to-rotate.pdf")));
    rotateInPlace(path, "all:90");
    const QByteArray rotated = readBytes(path);
    // Open as an editor keeps a document open: others may read it, nothing more.
    const HANDLE held = ::CreateFileW(path.toStdWString().c_str(), GENERIC_READ, FILE_SHARE_READ,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const RestoreOutcome outcome = RestoreOriginal(kProgramFolder, path);
    ::CloseHandle(held);
    EXPECT_FALSE(outcome.restored);
    EXPECT_EQ(outcome.reason, "cannot put the output file in place (the file is open in another "
                              "program: close the file in the other program and try again)");
    EXPECT_EQ(readBytes(path), rotated);
}
#endif

// A record written by hand into a file never rotated names its first 9 bytes as the
// original: the list's file is not offered for restoring, and is never replaced by them.
TEST(RestoreOriginal, ARecordByHandGivesBackNothing)
{
    QTemporaryDir folder;
    const QString path = folder.path() + "/forged.pdf";
    QByteArray bytes = readBytes(corpusFile("to-rotate.pdf"));
    const QByteArray record =
        " /OrbivaneRestore << /Length 9 /SHA256 <"
        + QCryptographicHash::hash(bytes.left(9), QCryptographicHash::Sha256).toHex() + "> >> ";
    bytes.insert(bytes.lastIndexOf(">>", bytes.lastIndexOf("startxref")), record);
    writeBytes(path, bytes);

    EXPECT_FALSE(CanRestoreOriginal(kProgramFolder, path));
    const RestoreOutcome outcome = RestoreOriginal(kProgramFolder, path);
    EXPECT_FALSE(outcome.restored);
    EXPECT_TRUE(outcome.reason.startsWith("this file cannot be restored: "))
        << outcome.reason.toStdString();
    EXPECT_EQ(readBytes(path), bytes);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"forged.pdf"});
}

TEST(RestoreOriginal, WithoutTheToolNothingIsTouched)
{
    QTemporaryDir folder;
    const QString path = folder.path() + "/a.pdf";
    writeBytes(path, readBytes(corpusFile("minimal.pdf")));
    rotateInPlace(path, "all:90");
    const QByteArray rotated = readBytes(path);

    EXPECT_FALSE(CanRestoreOriginal(folder.path() + "/no program here", path));
    const RestoreOutcome outcome = RestoreOriginal(folder.path() + "/no program here", path);
    EXPECT_FALSE(outcome.restored);
    EXPECT_EQ(outcome.reason, "the console tool could not be started");
    EXPECT_EQ(readBytes(path), rotated);
}

} // namespace
