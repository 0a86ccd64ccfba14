// The Windows side of the folder listing and the folder walk: drive and share roots,
// and the attribute rules on the file system's own bits.
#include <QtGlobal>

#ifdef Q_OS_WIN

#include "core/apperror.h"
#include "filelist/addfiles.h"
#include "filelist/addfolder.h"
#include "filelist/folderlisting.h"
#include "filelist/folderpicker.h"
#include "support/scripteddialogs.h"
#include "support/testfiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <windows.h>

using namespace orbivane;
using namespace orbivane::testing;

// Roots are a drive letter with or without its backslash, and a server share with or without its
// trailing one; a lone backslash, a bare server and the empty string are not roots.
TEST(WindowsFolders, DriveAndShareRootsAreRoots)
{
    const struct
    {
        const char *path;
        bool root;
    } cases[] = {
        {"C:\\", true},
        {"c:", true},
        {"\\\\srv\\share\\", true},
        {"\\\\srv\\share", true},
        {"C:\\Data", false},
        {"C:\\Data\\", false},
        {"\\\\srv\\share\\x", false},
        {"\\\\srv", false},
        {"\\", false},
        {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsRootFolder(QString::fromUtf8(c.path)), c.root) << c.path;
}

TEST(WindowsFolders, ThePickerKeepsTheBackslashOfADriveRootOnly)
{
    ScriptedDialogs dialogs;
    // Each call takes the next queued answer: forward slashes come back as backslashes, and only
    // the drive root keeps its trailing separator.
    dialogs.folderAnswers = {QStringLiteral("C:/"), QStringLiteral("C:/Data/"),
                             QStringLiteral("\\\\srv\\share\\")};
    EXPECT_EQ(PickFolder(dialogs, QStringLiteral("p"), {}), QStringLiteral("C:\\"));
    EXPECT_EQ(PickFolder(dialogs, QStringLiteral("p"), {}), QStringLiteral("C:\\Data"));
    EXPECT_EQ(PickFolder(dialogs, QStringLiteral("p"), {}), QStringLiteral("\\\\srv\\share"));
}

TEST(WindowsFolders, AddingAFolderFollowsTheRealAttributeBits)
{
    QTemporaryDir dir;
    const QString root = QDir::toNativeSeparators(dir.path());
    // Writes a small file, creating its folders first, then sets exactly the given attribute bits,
    // so a file made with NORMAL has no archive bit.
    const auto make = [&](const QString &relative, DWORD attributes) {
        const QString path = root + u'\\' + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        writeBytes(path, "%PDF-1.4\n");
        EXPECT_TRUE(::SetFileAttributesW(path.toStdWString().c_str(), attributes));
    };
    make(QStringLiteral("plain.pdf"), FILE_ATTRIBUTE_ARCHIVE);
    make(QStringLiteral("never-backed-up.pdf"), FILE_ATTRIBUTE_NORMAL);
    make(QStringLiteral("hidden.pdf"), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE);
    make(QStringLiteral("hidden-locked.pdf"),
         FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_READONLY);
    make(QStringLiteral("sub\\inner.pdf"), FILE_ATTRIBUTE_ARCHIVE);
    // The file inside is made before its folder is marked hidden and system.
    make(QStringLiteral("System Volume Information\\inside.pdf"), FILE_ATTRIBUTE_ARCHIVE);
    ::SetFileAttributesW(
        QString(root + QStringLiteral("\\System Volume Information")).toStdWString().c_str(),
        FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);

    QStringList rows;
    ScriptedDialogs dialogs;
    AddFilesFromFolder(
        root, QStringLiteral("*.pdf"), [&](const QString &path) { rows.append(path); }, dialogs);
    // Going by the expected rows, hidden.pdf is left out but hidden-locked.pdf, which is also
    // read-only, is listed. A file without the archive bit is listed. sub is walked while the
    // hidden system folder is not, and rows come in name order.
    EXPECT_EQ(rows, QStringList({root + QStringLiteral("\\hidden-locked.pdf"),
                                 root + QStringLiteral("\\never-backed-up.pdf"),
                                 root + QStringLiteral("\\plain.pdf"),
                                 root + QStringLiteral("\\sub\\inner.pdf")}));
    EXPECT_TRUE(dialogs.shown.empty());

    // Clears the read-only bit so that QTemporaryDir can delete the file.
    for (const QString &name : {QStringLiteral("hidden-locked.pdf")})
        ::SetFileAttributesW(QString(root + u'\\' + name).toStdWString().c_str(),
                             FILE_ATTRIBUTE_NORMAL);
}

TEST(WindowsFolders, ListingTellsFilesFromFoldersAndMissingFolders)
{
    QTemporaryDir dir;
    const QString root = QDir::toNativeSeparators(dir.path());
    writeBytes(root + QStringLiteral("\\b.pdf"), "x");
    QDir(root).mkdir(QStringLiteral("A"));
    // Only the two real entries come back, A before b.pdf, each flagged as a folder or a file.
    const std::vector<FolderEntry> entries = ReadFolderEntries(root);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].name, QStringLiteral("A"));
    EXPECT_TRUE(entries[0].isFolder);
    EXPECT_EQ(entries[1].name, QStringLiteral("b.pdf"));
    EXPECT_TRUE(entries[1].isFile);
    // EntryKinds::Folders keeps only A.
    EXPECT_EQ(ReadFolderEntries(root, EntryKinds::Folders).size(), 1u);
    // A missing folder throws, and so does a path ending in "\*".
    EXPECT_THROW(ReadFolderEntries(root + QStringLiteral("\\missing")), AppError);
    EXPECT_THROW(ReadFolderEntries(root + QStringLiteral("\\*")), AppError);
}

#endif
