/*
 * Checks the path and file helpers, first on bare strings and then on real entries in temporary
 * folders: slash collapsing, splitting into folder and name, existence tests, attributes,
 * deleting, copying folders and files, and writing text files. Failures are read through
 * errorNumberOf, which yields the ErrorNumber a throwing call raised. After a failure, tests check
 * that the old content survives and, through entriesOf, that no extra files are left behind.
 * Links, fifos, permission bits and the file size limit are POSIX features, so the tests that use
 * them are built only off Windows.
 */
#include "core/apperror.h"
#include "core/fileattributes.h"
#include "core/pathfiles.h"
#include "support/apperrors.h"
#include "support/testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#ifndef Q_OS_WIN
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace orbivane;
using orbivane::testing::errorNumberOf;
using orbivane::testing::readBytes;
using orbivane::testing::writeBytes;

namespace {

// Compares the permission bits of a source and its copy.
QFile::Permissions permissionsOf(const QString &path)
{
    return QFileInfo(path).permissions();
}

// Entries of a folder, hidden ones included: shows leftovers such as temporary files.
QStringList entriesOf(const QString &folder)
{
    // Sorted, so the result can be compared with a literal list whatever order the folder gives.
    QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                               | QDir::NoDotAndDotDot);
    names.sort();
    return names;
}

#ifndef Q_OS_WIN
// Limits the size of any file this process writes, so a write fails part-way the way a
// full disk makes it fail. SIGXFSZ is ignored meanwhile, so the write reports EFBIG.
class FileSizeLimit
{
public:
    // The limit and the handler are saved before either is changed, so the destructor can put both
    // back. Only the soft limit is lowered and the hard limit stays. Without SIG_IGN, the default
    // action of SIGXFSZ would end the test process at the first write past the limit.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit goes back first, so no write can pass it while the default handler is restored.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }

private:
    rlimit m_saved{};
    void (*m_savedHandler)(int) = nullptr;
};
#endif

} // namespace

// ---- path texts -------------------------------------------------------------------

#ifndef Q_OS_WIN // POSIX only
TEST(NormalizeSlashes, CollapsesPairsAndKeepsTheNetworkPrefixPlace)
{
    // Pairs collapse in one left-to-right pass, and a path that starts with two slashes keeps two,
    // as the srv cases show.
    const struct
    {
        const char *in;
        const char *out;
    } cases[] = {
        {"/a/b.pdf", "/a/b.pdf"},
        {"/a//b.pdf", "/a/b.pdf"},
        {"/a///b", "/a//b"}, // one pass over pairs: three become two
        {"a////b", "a//b"}, // and four become two
        {"////srv/share", "//srv/share"},
        {"//srv//share", "//srv/share"},
        {"/", "/"}, // the root stays the root
        {"/x", "/x"},
        {"///", "//"},
        {"", ""},
        {"C:\\a\\\\b", "C:\\a\\\\b"}, // a backslash is a name character here
    };
    // Streams the input into any failure message, so a failing case names itself.
    for (const auto &c : cases)
        EXPECT_EQ(NormalizeSlashes(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}
#endif

#ifndef Q_OS_WIN // POSIX only
TEST(PathParts, SplitAtTheLastSeparator)
{
    // The name is the text after the last slash. The folder keeps that slash and is empty when
    // there is none.
    const struct
    {
        const char *path;
        const char *name;
        const char *folder;
    } cases[] = {
        {"/Docs/a.pdf", "a.pdf", "/Docs/"},
        {"a.pdf", "a.pdf", ""},
        {"/Docs/", "", "/Docs/"},
        {"/a.pdf", "a.pdf", "/"},
        {"/Docs/x\\y.pdf", "x\\y.pdf", "/Docs/"},
        {"", "", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(FileNameOf(QString::fromUtf8(c.path)), QString::fromUtf8(c.name)) << c.path;
        EXPECT_EQ(FolderOf(QString::fromUtf8(c.path)), QString::fromUtf8(c.folder)) << c.path;
    }
}
#endif

TEST(PathParts, FolderOfOverflowsBeyondPosition32767)
{
    // 32766 letters plus the separator give a 32767-character folder, which still works; one more
    // letter makes FolderOf throw Overflow, while FileNameOf still returns the name.
    const QString atLimit = QString(32766, u'a') + kPathSeparator + QStringLiteral("b.pdf");
    EXPECT_EQ(FolderOf(atLimit).size(), 32767);
    const QString beyond = QString(32767, u'a') + kPathSeparator + QStringLiteral("b.pdf");
    EXPECT_EQ(errorNumberOf([&] { FolderOf(beyond); }), ErrorNumber::Overflow);
    EXPECT_EQ(FileNameOf(beyond), QStringLiteral("b.pdf"));
}

// ---- tests on the disk ------------------------------------------------------------

#ifndef Q_OS_WIN // POSIX only
TEST(PathTests, AnswerForEveryKindOfEntry)
{
    // Both kinds of link are followed: a link to a folder counts as a folder and a link to a file
    // as a file. A dangling link does not exist, a fifo exists but is neither, and a path below a
    // file and the empty path fail all three tests.
    QTemporaryDir dir;
    const QString root = dir.path();
    QDir(root).mkdir(QStringLiteral("folder"));
    writeBytes(root + "/file.pdf", "x");
    QFile::link(root + "/folder", root + "/folder-link");
    QFile::link(root + "/file.pdf", root + "/file-link");
    QFile::link(root + "/gone", root + "/dangling");
    // Asserted, because without the fifo its row in the table would test nothing.
    ASSERT_EQ(::mkfifo(QFile::encodeName(root + "/pipe").constData(), 0600), 0);

    const struct
    {
        QString path;
        bool folder, exists, file;
    } cases[] = {
        {root + "/folder", true, true, false},     {root + "/folder-link", true, true, false},
        {root + "/file.pdf", false, true, true},   {root + "/file-link", false, true, true},
        {root + "/dangling", false, false, false}, {root + "/pipe", false, true, false},
        {root + "/missing", false, false, false},  {root + "/file.pdf/below", false, false, false},
        {QString(), false, false, false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(FolderExists(c.path), c.folder) << c.path.toStdString();
        EXPECT_EQ(PathExists(c.path), c.exists) << c.path.toStdString();
        EXPECT_EQ(IsExistingFile(c.path), c.file) << c.path.toStdString();
    }
}
#endif

#ifndef Q_OS_WIN // POSIX only
// Here links are not followed: a link reports Alias. Any regular file has Archive, a leading dot
// adds Hidden and a missing owner write bit adds ReadOnly. A folder reports Directory alone, with
// or without a trailing slash, and a missing path gives no value.
TEST(FileAttributes, ClassicBitsFromStat)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    writeBytes(root + "/plain.pdf", "x");
    writeBytes(root + "/.hidden.pdf", "x");
    writeBytes(root + "/locked.pdf", "x");
    QFile::setPermissions(root + "/locked.pdf", QFile::ReadOwner);
    QFile::link(root + "/plain.pdf", root + "/link.pdf");

    using namespace FileAttribute;
    EXPECT_EQ(FileAttributesOf(root + "/plain.pdf"), Archive);
    EXPECT_EQ(FileAttributesOf(root + "/.hidden.pdf"), Archive | Hidden); // the 34 a walk skips
    EXPECT_EQ(FileAttributesOf(root + "/locked.pdf"), Archive | ReadOnly);
    EXPECT_EQ(FileAttributesOf(root + "/link.pdf"), Archive | Alias);
    EXPECT_EQ(FileAttributesOf(root), Directory);
    EXPECT_EQ(FileAttributesOf(root + "/"), Directory);
    EXPECT_EQ(FileAttributesOf(root + "/missing"), std::nullopt);
}
#endif

// ---- deleting ---------------------------------------------------------------------

TEST(DeleteFileQuietly, DeletesPlainAndReadOnlyFilesAndNeverAFolder)
{
    // Plain and read-only files go. A folder, a missing file, the empty path and a missing folder
    // are left as they are, and none of them throws.
    QTemporaryDir dir;
    const QString root = dir.path();
    writeBytes(root + "/plain.pdf", "x");
    writeBytes(root + "/locked.pdf", "x");
    QFile::setPermissions(root + "/locked.pdf", QFile::ReadOwner);
    QDir(root).mkdir(QStringLiteral("folder"));

    DeleteFileQuietly(root + "/plain.pdf");
    DeleteFileQuietly(root + "/locked.pdf");
    DeleteFileQuietly(root + "/folder");
    DeleteFileQuietly(root + "/missing.pdf");
    DeleteFileQuietly(QString());
    DeleteFileQuietly(root + "/no-such-folder/a.pdf");

    EXPECT_EQ(entriesOf(root), QStringList{QStringLiteral("folder")});
}

#ifndef Q_OS_WIN // POSIX only
TEST(DeleteFileQuietly, TakesWildcardsLiterally)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    for (const char *name : {"*.pdf", "a.pdf", "b.pdf", "ab.pdf"})
        writeBytes(root + "/" + QString::fromUtf8(name), "x");

    // Names are taken literally: this removes only the file named "*.pdf", and "a*" matches no
    // file, so a.pdf and ab.pdf stay.
    DeleteFileQuietly(root + "/*.pdf");
    DeleteFileQuietly(root + "/?.pdf"); // no file has this name: nothing goes
    DeleteFileQuietly(root + "/a*");

    EXPECT_EQ(entriesOf(root), (QStringList{"a.pdf", "ab.pdf", "b.pdf"}));
}
#endif

TEST(DeleteFileQuietly, LetsPendingEventsRunFirst)
{
    QTemporaryDir dir;
    bool ran = false;
    // The zero-delay timer is only queued, so ran can turn true only because DeleteFileQuietly
    // processes pending events before it returns.
    QTimer::singleShot(0, [&] { ran = true; });
    DeleteFileQuietly(dir.path() + "/missing.pdf");
    EXPECT_TRUE(ran);
}

TEST(ForceDeleteFile, FailuresReachTheCaller)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    QDir(root).mkdir(QStringLiteral("folder"));
    // A missing file gives FileNotFound and a missing folder part gives PathNotFound; a folder
    // also gives FileNotFound and stays in place.
    EXPECT_EQ(errorNumberOf([&] { ForceDeleteFile(root + "/missing.pdf"); }),
              ErrorNumber::FileNotFound);
    EXPECT_EQ(errorNumberOf([&] { ForceDeleteFile(root + "/nowhere/a.pdf"); }),
              ErrorNumber::PathNotFound);
    EXPECT_EQ(errorNumberOf([&] { ForceDeleteFile(root + "/folder"); }), ErrorNumber::FileNotFound);
    EXPECT_TRUE(QFileInfo(root + "/folder").isDir());
}

TEST(ForceDeleteFile, AWriteProtectedFolderKeepsItsFiles)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    QDir(root).mkdir(QStringLiteral("folder"));
    writeBytes(root + "/folder/kept.pdf", "x");
    // Removing the write bit keeps the file from being unlinked.
    QFile::setPermissions(root + "/folder", QFile::ReadOwner | QFile::ExeOwner);
    {
        // The permission bits protect it from anyone but root; the seam from root too.
        WriteProtectedFolderForTesting protection(root + "/folder");
        EXPECT_EQ(errorNumberOf([&] { ForceDeleteFile(root + "/folder/kept.pdf"); }),
                  ErrorNumber::PermissionDenied);
    }
    // Gives the write bit back so QTemporaryDir can remove the folder afterwards.
    QFile::setPermissions(root + "/folder", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(QFile::exists(root + "/folder/kept.pdf"));
}

// ---- copying ----------------------------------------------------------------------

TEST(CopyFolderOver, CreatesTheCopyAndKeepsPermissionBits)
{
    // The source has a nested folder, a 300000-byte file, a hidden file and custom permission
    // bits, and the copy must carry all of them.
    QTemporaryDir dir;
    const QString source = dir.path() + "/java";
    QDir().mkpath(source + "/lib/deep");
    writeBytes(source + "/run-console.bat", "#!/bin/sh\n");
    QFile::setPermissions(source + "/run-console.bat", QFile::ReadOwner | QFile::WriteOwner
                                                           | QFile::ExeOwner | QFile::ReadGroup);
    writeBytes(source + "/lib/deep/tool.jar", QByteArray(300000, 'j'));
    writeBytes(source + "/.hidden", "h");

    CopyFolderOver(source, dir.path() + "/copy");

    const QString copy = dir.path() + "/copy";
    EXPECT_EQ(readBytes(copy + "/lib/deep/tool.jar"), QByteArray(300000, 'j'));
    EXPECT_EQ(readBytes(copy + "/.hidden"), "h");
    EXPECT_EQ(permissionsOf(copy + "/run-console.bat"), permissionsOf(source + "/run-console.bat"));
    // Only the top level is compared; the deep file is checked by content above.
    EXPECT_EQ(entriesOf(copy), entriesOf(source)); // nothing else, no temporary leftovers
}

TEST(CopyFolderOver, OverwritesExistingFilesAndLeavesOthersAlone)
{
    QTemporaryDir dir;
    const QString source = dir.path() + "/src";
    const QString destination = dir.path() + "/dst";
    QDir().mkpath(source);
    QDir().mkpath(destination);
    writeBytes(source + "/tool.jar", "new");
    writeBytes(destination + "/tool.jar", "old and longer");
    // A read-only destination file must still be replaced.
    QFile::setPermissions(destination + "/tool.jar", QFile::ReadOwner); // read-only copy
    writeBytes(destination + "/executor.bat", "kept");

    CopyFolderOver(source, destination);

    // The shorter new content replaces the old whole, with no tail of it left, and executor.bat,
    // present only in the destination, stays.
    EXPECT_EQ(readBytes(destination + "/tool.jar"), "new");
    EXPECT_EQ(readBytes(destination + "/executor.bat"), "kept");
}

#ifndef Q_OS_WIN // POSIX only
TEST(CopyFolderOver, EndsOnLinkLoopsAndOnCopiesIntoItself)
{
    QTemporaryDir dir;
    const QString source = dir.path() + "/src";
    QDir().mkpath(source + "/sub");
    writeBytes(source + "/sub/a.pdf", "a");
    // The link makes a loop, so a copy that followed it would never end.
    QFile::link(source, source + "/sub/back"); // sub/back leads to src again

    CopyFolderOver(source, dir.path() + "/dst");
    EXPECT_EQ(readBytes(dir.path() + "/dst/sub/a.pdf"), "a");
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/dst/sub/back")); // a way back is not taken

    // Copying into a folder inside the source copies that new folder once, not again inside
    // itself.
    CopyFolderOver(source, source + "/inside");
    EXPECT_EQ(readBytes(source + "/inside/sub/a.pdf"), "a");
    EXPECT_FALSE(QFileInfo::exists(source + "/inside/inside"));
}
#endif

TEST(CopyFolderOver, FailuresReachTheCaller)
{
    QTemporaryDir dir;
    const QString source = dir.path() + "/src";
    QDir().mkpath(source + "/sub");
    writeBytes(dir.path() + "/file", "x");
    writeBytes(dir.path() + "/dst-file-in-way", "x");
    QDir().mkpath(dir.path() + "/dst");
    writeBytes(dir.path() + "/dst/sub", "a file where a folder must go");

    // A missing source, a file as the source and a missing destination parent give PathNotFound. A
    // file where a destination folder or subfolder must go gives FileAlreadyExists, and that file
    // keeps its content.
    EXPECT_EQ(errorNumberOf([&] { CopyFolderOver(dir.path() + "/missing", dir.path() + "/x"); }),
              ErrorNumber::PathNotFound);
    EXPECT_EQ(errorNumberOf([&] { CopyFolderOver(dir.path() + "/file", dir.path() + "/x"); }),
              ErrorNumber::PathNotFound);
    EXPECT_EQ(errorNumberOf([&] { CopyFolderOver(source, dir.path() + "/no/such/dst"); }),
              ErrorNumber::PathNotFound);
    EXPECT_EQ(errorNumberOf([&] { CopyFolderOver(source, dir.path() + "/dst-file-in-way"); }),
              ErrorNumber::FileAlreadyExists);
    EXPECT_EQ(errorNumberOf([&] { CopyFolderOver(source, dir.path() + "/dst"); }),
              ErrorNumber::FileAlreadyExists);
    EXPECT_EQ(readBytes(dir.path() + "/dst/sub"), "a file where a folder must go");
}

#ifndef Q_OS_WIN // POSIX only
TEST(CopyFileGuarded, CopiesOnlyWhenSourceAndTargetFolderExist)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    QDir(root).mkdir(QStringLiteral("out"));
    for (const char *name : {"*.pdf", "a.pdf", "b.pdf"})
        writeBytes(root + "/" + QString::fromUtf8(name), name);

    // Doubled slashes are collapsed and "*" is a name character, so only the file "*.pdf" is
    // copied, with its name as its content.
    CopyFileGuarded(root + "//*.pdf", root + "/out//*.pdf"); // normalised, taken literally
    // Each of these calls does nothing and throws nothing: a missing target folder, a missing
    // source, a folder as source, blank paths, or a target with no folder part.
    CopyFileGuarded(root + "/a.pdf", root + "/missing/a.pdf"); // no folder: nothing
    CopyFileGuarded(root + "/gone.pdf", root + "/out/gone.pdf"); // no source: nothing
    CopyFileGuarded(root + "/out", root + "/out/folder-copy"); // a folder is no file
    CopyFileGuarded(QStringLiteral("   "), root + "/out/x.pdf");
    CopyFileGuarded(root + "/b.pdf", QStringLiteral("  "));
    CopyFileGuarded(root + "/b.pdf", QStringLiteral("b-copy.pdf")); // no folder part

    EXPECT_EQ(entriesOf(root + "/out"), QStringList{QStringLiteral("*.pdf")});
    EXPECT_EQ(readBytes(root + "/out/*.pdf"), "*.pdf");
}
#endif

TEST(CopyFileQuietly, ReplacesTheWholeFileAndKeepsTheSourcesBits)
{
    QTemporaryDir dir;
    // Native paths: the folder form of the destination ends in the platform's separator.
    const QString root = QDir::toNativeSeparators(dir.path()) + kPathSeparator;
    writeBytes(root + "a.pdf", "short");
    QFile::setPermissions(root + "a.pdf", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    writeBytes(root + "b.pdf", "a much longer old content");
    QDir(root).mkdir(QStringLiteral("into"));

    // Copying over a longer file leaves no tail of the old content, and the destination takes the
    // source's bits.
    CopyFileQuietly(root + "a.pdf", root + "b.pdf");
    CopyFileQuietly(root + "a.pdf", root + "into" + kPathSeparator);

    EXPECT_EQ(readBytes(root + "b.pdf"), "short");
    EXPECT_EQ(permissionsOf(root + "b.pdf"), permissionsOf(root + "a.pdf"));
    EXPECT_EQ(readBytes(root + "into" + kPathSeparator + "a.pdf"), "short");
}

TEST(CopyFileQuietly, AFailedCopyLeavesTheDestinationAsItWas)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    writeBytes(root + "/big.pdf", QByteArray(200000, 'n'));
    writeBytes(root + "/old.pdf", "old result");

    // A missing source leaves the destination untouched.
    CopyFileQuietly(root + "/missing.pdf", root + "/old.pdf");
#ifndef Q_OS_WIN // a file size limit is POSIX's
    {
        // 50000 bytes is below the 200000-byte source, so the write stops part-way.
        FileSizeLimit limit(50000); // the copy fails part-way, like a full disk
        CopyFileQuietly(root + "/big.pdf", root + "/old.pdf");
    }
#endif
    EXPECT_EQ(readBytes(root + "/old.pdf"), "old result");
    // No temporary or partial file is left beside the two originals.
    EXPECT_EQ(entriesOf(root), (QStringList{"big.pdf", "old.pdf"}));
}

// ---- writing ----------------------------------------------------------------------

TEST(WriteTextFile, WritesExactlyTheBytes)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    writeBytes(root + "/.hidden.bat", "an older, longer content");
    writeBytes(root + "/script.bat", "old");
    QFile::setPermissions(root + "/script.bat",
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QFile::Permissions scriptBits = permissionsOf(root + "/script.bat");

    // Overwriting a longer file leaves no tail, and a hidden file is overwritten like any other.
    WriteTextFile(QStringLiteral("abc"), root + "/new.bat");
    WriteTextFile(QStringLiteral("abc"), root + "/.hidden.bat");
    WriteTextFile(QStringLiteral("\"/tmp/java/run-console.bat\" -f \"/Dökümanlar/a b.pdf\""),
                  root + "/script.bat");
    // An empty text still creates an empty file.
    WriteTextFile(QString(), root + "/empty.bat");

    EXPECT_EQ(readBytes(root + "/new.bat"), "abc");
    EXPECT_EQ(readBytes(root + "/.hidden.bat"), "abc");
    // The text is written as UTF-8: each umlaut becomes two bytes.
    EXPECT_EQ(readBytes(root + "/script.bat"),
              QByteArray("\"/tmp/java/run-console.bat\" -f \"/D\xc3\xb6k\xc3\xbcmanlar/a b.pdf\""));
    // Overwriting keeps the file's own permission bits.
    EXPECT_EQ(permissionsOf(root + "/script.bat"), scriptBits);
    EXPECT_EQ(readBytes(root + "/empty.bat"), QByteArray());
    EXPECT_EQ(entriesOf(root), (QStringList{".hidden.bat", "empty.bat", "new.bat", "script.bat"}));
}

TEST(WriteTextFile, FailuresReachTheCallerAndLeaveTheOldFile)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    QDir(root).mkdir(QStringLiteral("folder"));
    writeBytes(root + "/locked.bat", "locked");
    QFile::setPermissions(root + "/locked.bat", QFile::ReadOwner);
    writeBytes(root + "/old.bat", "old");

    // A missing folder gives PathNotFound; a folder as the target, a read-only file or the empty
    // path give PathFileAccessError.
    EXPECT_EQ(errorNumberOf([&] { WriteTextFile("x", root + "/missing/a.bat"); }),
              ErrorNumber::PathNotFound);
    EXPECT_EQ(errorNumberOf([&] { WriteTextFile("x", root + "/folder"); }),
              ErrorNumber::PathFileAccessError);
    EXPECT_EQ(errorNumberOf([&] { WriteTextFile("x", root + "/locked.bat"); }),
              ErrorNumber::PathFileAccessError);
    EXPECT_EQ(errorNumberOf([&] { WriteTextFile("x", QString()); }),
              ErrorNumber::PathFileAccessError);
#ifndef Q_OS_WIN // a file size limit is POSIX's
    {
        // 4096 bytes is below the 10000 characters written, so the write fails part-way and
        // reports DiskFull.
        FileSizeLimit limit(4096);
        EXPECT_EQ(errorNumberOf([&] { WriteTextFile(QString(10000, u'x'), root + "/old.bat"); }),
                  ErrorNumber::DiskFull);
    }
#endif
    // After every failure the old files keep their content and no new entries appear.
    EXPECT_EQ(readBytes(root + "/locked.bat"), "locked");
    EXPECT_EQ(readBytes(root + "/old.bat"), "old");
    EXPECT_EQ(entriesOf(root), (QStringList{"folder", "locked.bat", "old.bat"}));
}

TEST(WriteTextFile, AWriteProtectedFolderIsPermissionDenied)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    QDir(root).mkdir(QStringLiteral("folder"));
    // Removing the write bit forbids creating entries in the folder.
    QFile::setPermissions(root + "/folder", QFile::ReadOwner | QFile::ExeOwner);
    {
        WriteProtectedFolderForTesting protection(root + "/folder");
        EXPECT_EQ(errorNumberOf([&] { WriteTextFile("x", root + "/folder/a.bat"); }),
                  ErrorNumber::PermissionDenied);
        // The failed write creates nothing in the folder, not even a hidden temporary file.
        EXPECT_TRUE(
            QDir(root + "/folder").isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }
    // Gives the write bit back so QTemporaryDir can clean up.
    QFile::setPermissions(root + "/folder", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
