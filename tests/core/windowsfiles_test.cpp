// The Windows side of the file seam, the path rules and the registry store: what only
// Windows has (real attribute bits, backslash paths, the registry).
#include <QtGlobal>

#ifdef Q_OS_WIN

#include "core/apperror.h"
#include "core/fileattributes.h"
#include "core/pathfiles.h"
#include "core/places.h"
#include "core/settings.h"
#include "support/apperrors.h"
#include "support/testfiles.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>

using namespace orbivane;
using namespace orbivane::FileAttribute;
using orbivane::testing::errorNumberOf;
using orbivane::testing::readBytes;
using orbivane::testing::writeBytes;

namespace {

// A fresh temporary folder, as a native path.
struct NativeTempDir
{
    QTemporaryDir dir;
    // Declared after dir, so it is built from the folder already created, with backslash
    // separators.
    QString path = QDir::toNativeSeparators(dir.path());
    // dir / "a.pdf" joins with a backslash, giving the native form that the functions under test
    // receive.
    QString operator/(const char *name) const { return path + u'\\' + QString::fromUtf8(name); }
};

// An ASSERT inside a void helper ends only this helper, not the test, but the failure is still
// recorded.
void setAttributes(const QString &path, DWORD attributes)
{
    ASSERT_TRUE(::SetFileAttributesW(path.toStdWString().c_str(), attributes))
        << path.toStdString();
}

// Returns the raw Windows bits, or INVALID_FILE_ATTRIBUTES for a missing path; callers compare
// against exact bit sets.
DWORD attributesOf(const QString &path)
{
    return ::GetFileAttributesW(path.toStdWString().c_str());
}

} // namespace

TEST(WindowsPaths, NormalizeSlashesFollowsTheBackslashRules)
{
    // Inside a path, each pair of adjacent backslashes becomes one, so two become one and three
    // become two. At the start, any run becomes exactly two, even a single backslash. Traced:
    // C:\a\\\b keeps two of its three backslashes.
    const struct
    {
        const char *in;
        const char *out;
    } cases[] = {
        {"C:\\a\\\\b.pdf", "C:\\a\\b.pdf"},
        {"C:\\a\\\\\\b", "C:\\a\\\\b"},
        {"\\\\\\\\srv\\share", "\\\\srv\\share"},
        {"\\x", "\\\\x"}, // a single leading backslash becomes a network prefix
        {"\\\\\\", "\\\\"},
        {"", ""},
        {"C://a//b", "C://a//b"}, // forward slashes are never touched
    };
    for (const auto &c : cases)
        EXPECT_EQ(NormalizeSlashes(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(WindowsPaths, NameAndFolderSplitAtTheLastBackslash)
{
    EXPECT_EQ(FileNameOf(QStringLiteral("C:\\Docs\\a.pdf")), QStringLiteral("a.pdf"));
    EXPECT_EQ(FolderOf(QStringLiteral("C:\\Docs\\a.pdf")), QStringLiteral("C:\\Docs\\"));
    // Forward slashes are not separators here, so the whole text is taken as the name.
    EXPECT_EQ(FileNameOf(QStringLiteral("C:/Docs/a.pdf")), QStringLiteral("C:/Docs/a.pdf"));
    EXPECT_EQ(FolderOf(QStringLiteral("a.pdf")), QString());
    EXPECT_EQ(FileNameOf(QStringLiteral("C:\\Docs\\")), QString());
}

TEST(WindowsPlaces, WorkFolderIsOrbivaneInTempWithoutATrailingBackslash)
{
    // TEMP is restored by hand at the end. A failing EXPECT does not return, so the restore still
    // runs.
    const QByteArray saved = qgetenv("TEMP");
    qputenv("TEMP", "C:\\Users\\me\\Temp\\");
    EXPECT_EQ(temporaryFolder(), QStringLiteral("C:\\Users\\me\\Temp"));
    EXPECT_EQ(workFolder(), QStringLiteral("C:\\Users\\me\\Temp\\Orbivane"));
    qputenv("TEMP", "C:\\");
    EXPECT_EQ(temporaryFolder(), QStringLiteral("C:\\")); // a drive root keeps its backslash
    EXPECT_EQ(workFolder(), QStringLiteral("C:\\Orbivane"));
    // With TEMP unset another source must still give a folder; only a non-empty result without a
    // trailing backslash is required.
    qunsetenv("TEMP");
    EXPECT_FALSE(workFolder().isEmpty());
    EXPECT_FALSE(workFolder().endsWith(u'\\'));
    qputenv("TEMP", saved);
    // programFolder is given with native separators only.
    EXPECT_FALSE(programFolder().contains(u'/')) << programFolder().toStdString();
}

TEST(WindowsFileAttributes, AreTheFileSystemsOwnBits)
{
    NativeTempDir dir;
    // Every row keeps the archive bit: wine cannot store a file without it. (Nor a
    // name with a leading dot without the hidden bit: wine marks those hidden.)
    const struct
    {
        const char *name;
        DWORD set;
        int expected;
    } cases[] = {
        {"plain.pdf", FILE_ATTRIBUTE_ARCHIVE, Archive},
        {"hidden.pdf", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE, Hidden | Archive},
        {"locked.pdf", FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE,
         ReadOnly | Hidden | Archive},
        {"system.pdf", FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE, System | Archive},
    };
    // Each file is set back to normal afterwards, so a read-only mark does not stand in the way of
    // removing the temporary folder.
    for (const auto &c : cases) {
        writeBytes(dir / c.name, "x");
        setAttributes(dir / c.name, c.set);
        // FileAttributesOf returns the program's own flag values, and each row checks that they
        // match the Windows bits one for one.
        EXPECT_EQ(FileAttributesOf(dir / c.name), c.expected) << c.name;
        setAttributes(dir / c.name, FILE_ATTRIBUTE_NORMAL);
    }
    ASSERT_TRUE(QDir(dir.path).mkdir(QStringLiteral("shielded")));
    setAttributes(dir / "shielded",
                  FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    EXPECT_EQ(FileAttributesOf(dir / "shielded"), 22); // what a folder walk leaves alone
    // A missing path and an empty one give no value, rather than zero or an error.
    EXPECT_EQ(FileAttributesOf(dir / "missing"), std::nullopt);
    EXPECT_EQ(FileAttributesOf(QString()), std::nullopt);
}

TEST(WindowsFileAttributes, FileTestAnswersFalseForFoldersDevicesAndMissingFiles)
{
    NativeTempDir dir;
    writeBytes(dir / "a.pdf", "x");
    EXPECT_TRUE(CanOpenExistingFile(dir / "a.pdf"));
    EXPECT_FALSE(CanOpenExistingFile(dir.path));
    EXPECT_FALSE(CanOpenExistingFile(dir / "missing.pdf"));
    // NUL names a device rather than a file on disk, so it answers false just as a folder does.
    EXPECT_FALSE(CanOpenExistingFile(QStringLiteral("NUL")));
    // An embedded NUL character must not cut the path short to the existing a.pdf.
    EXPECT_FALSE(CanOpenExistingFile(QString(dir / "a.pdf") + QChar(u'\0') + u'x'));
}

TEST(WindowsFileAttributes, OneFileHasOneIdentityUnderEverySpelling)
{
    NativeTempDir dir;
    writeBytes(dir / "a.pdf", "x");
    writeBytes(dir / "b.pdf", "x");
    const std::optional<FileIdentity> a = FileIdentityOf(dir / "a.pdf");
    ASSERT_TRUE(a);
    EXPECT_EQ(FileIdentityOf(dir.path + QStringLiteral("\\.\\A.PDF")), a);
    // The same path spelled with forward slashes gives the same identity too.
    EXPECT_EQ(FileIdentityOf(QDir::fromNativeSeparators(dir / "a.pdf")), a);
    EXPECT_NE(FileIdentityOf(dir / "b.pdf"), a);
    // Folders have an identity as well.
    EXPECT_TRUE(FileIdentityOf(dir.path)); // folders too
}

TEST(WindowsReplaceFile, KeepsTheUsersAttributesAndRefusesReadOnlyFiles)
{
    NativeTempDir dir;
    writeBytes(dir / "hidden.txt", "old and longer");
    setAttributes(dir / "hidden.txt", FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE);
    // The new content is shorter than the old, so any leftover bytes would show up in the
    // read-back.
    ReplaceFileWithBytes(dir / "hidden.txt", "new");
    EXPECT_EQ(readBytes(dir / "hidden.txt"), "new");
    // The hidden and archive bits survive the replacement unchanged.
    EXPECT_EQ(attributesOf(dir / "hidden.txt"),
              DWORD(FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));

    writeBytes(dir / "locked.txt", "kept");
    setAttributes(dir / "locked.txt", FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(errorNumberOf([&] { ReplaceFileWithBytes(dir / "locked.txt", "lost"); }),
              ErrorNumber::PathFileAccessError);
    // The refused replacement left the read-only file's content as it was.
    EXPECT_EQ(readBytes(dir / "locked.txt"), "kept");

    // A copy carries the source's read-only mark, as a copy in the file manager does.
    ReplaceFileWithCopy(dir / "locked.txt", dir / "copy.txt");
    EXPECT_EQ(readBytes(dir / "copy.txt"), "kept");
    EXPECT_TRUE(attributesOf(dir / "copy.txt") & FILE_ATTRIBUTE_READONLY);
    // Nothing but the two files and the copy: no temporary file is left behind.
    EXPECT_EQ(QDir(dir.path).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 3);
    // The read-only marks are cleared so that the temporary folder can be removed.
    setAttributes(dir / "locked.txt", FILE_ATTRIBUTE_NORMAL);
    setAttributes(dir / "copy.txt", FILE_ATTRIBUTE_NORMAL);
}

TEST(WindowsReplaceFile, AFileHeldOpenByAnotherProgramStaysWhole)
{
    NativeTempDir dir;
    writeBytes(dir / "busy.pdf", "original");
    // Another program has it open and lets nobody delete or rename it.
    const HANDLE held = ::CreateFileW(QString(dir / "busy.pdf").toStdWString().c_str(),
                                      GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    // The share mode allows only reading, so replacing fails. The error is PermissionDenied,
    // unlike the PathFileAccessError raised for a read-only file.
    EXPECT_EQ(errorNumberOf([&] { ReplaceFileWithBytes(dir / "busy.pdf", "rotated"); }),
              ErrorNumber::PermissionDenied);
    ::CloseHandle(held);
    EXPECT_EQ(readBytes(dir / "busy.pdf"), "original");
    // One entry only: the failed replacement left no temporary file behind.
    EXPECT_EQ(QDir(dir.path).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 1);
}

TEST(WindowsRemoveFile, ReadOnlyFilesGoOnlyWhenForced)
{
    NativeTempDir dir;
    writeBytes(dir / "locked.pdf", "x");
    setAttributes(dir / "locked.pdf", FILE_ATTRIBUTE_READONLY);
    EXPECT_EQ(errorNumberOf([&] { RemoveFile(dir / "locked.pdf", false); }),
              ErrorNumber::PathFileAccessError);
    EXPECT_TRUE(QFile::exists(dir / "locked.pdf"));
    // With force set, the read-only file is removed.
    RemoveFile(dir / "locked.pdf", true);
    EXPECT_FALSE(QFile::exists(dir / "locked.pdf"));
    // The file is gone now, which gives FileNotFound, while a missing folder on the path gives
    // PathNotFound.
    EXPECT_EQ(errorNumberOf([&] { RemoveFile(dir / "locked.pdf", true); }),
              ErrorNumber::FileNotFound);
    EXPECT_EQ(errorNumberOf([&] { RemoveFile(dir / "nowhere\\a.pdf", true); }),
              ErrorNumber::PathNotFound);
}

namespace {

// A registry key of its own under HKEY_CURRENT_USER, removed again afterwards.
struct TempRegistryKey
{
    // A random 8-digit hex part keeps runs from sharing a key; the store's section sits one level
    // below it.
    QString path = QStringLiteral("Software\\Quillmark-tests-%1\\Orbivane")
                       .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    // Deletes the tree from the first two backslash-separated parts down, so the random key and
    // everything under it go.
    ~TempRegistryKey()
    {
        ::RegDeleteTreeW(HKEY_CURRENT_USER, path.section(u'\\', 0, 1).toStdWString().c_str());
    }

    // The value as the registry holds it, read without the backend.
    std::optional<std::pair<DWORD, QString>> rawValue(const QString &name) const
    {
        // Room for 512 wide characters; a larger value makes the read fail and gives nullopt.
        wchar_t data[512];
        DWORD size = sizeof data;
        DWORD type = 0;
        // RRF_NOEXPAND keeps expandable text as stored, and any type is accepted so that the
        // caller can check which type was written.
        if (::RegGetValueW(HKEY_CURRENT_USER, path.toStdWString().c_str(),
                           name.toStdWString().c_str(), RRF_RT_ANY | RRF_NOEXPAND, &type, data,
                           &size)
            != ERROR_SUCCESS)
            return std::nullopt;
        // The type is returned with the text, so a test can require REG_SZ.
        return std::make_pair(type, QString::fromWCharArray(data));
    }
};

} // namespace

TEST(RegistrySettings, EveryKeyIsOneStringValueUnderTheSection)
{
    TempRegistryKey key;
    // A registry backend is handed to SettingsStore in place of an INI file; the same ReadSetting
    // and WriteSetting calls then apply.
    SettingsStore store(makeRegistrySettingsBackend(key.path));
    EXPECT_EQ(store.ReadSetting(QStringLiteral("Output Folder"), QStringLiteral("default")),
              QStringLiteral("default")); // neither the key nor the section exists yet

    const QString texts[] = {QStringLiteral("C:\\Users\\me\\Desktop\\"), QString(),
                             QStringLiteral("@Variant(not a variant)"), QStringLiteral("a, b, c"),
                             QStringLiteral("Grüße – 東京")};
    for (const QString &text : texts) {
        store.WriteSetting(QStringLiteral("Output Folder"), text);
        EXPECT_EQ(store.ReadSetting(QStringLiteral("Output Folder"), QStringLiteral("default")),
                  text);
        // Every text, the null one and the @Variant-looking one included, is stored as a plain
        // REG_SZ string.
        EXPECT_EQ(key.rawValue(QStringLiteral("Output Folder")),
                  std::make_pair(DWORD(REG_SZ), text));
    }
    // The registry ignores the letter case of value names.
    EXPECT_EQ(store.ReadSetting(QStringLiteral("output folder")), texts[4]);
}

TEST(RegistrySettings, NumbersStoredByOtherToolsReadAsTheirText)
{
    TempRegistryKey key;
    HKEY section = nullptr;
    ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, key.path.toStdWString().c_str(), 0, nullptr, 0,
                                KEY_SET_VALUE, nullptr, &section, nullptr),
              ERROR_SUCCESS);
    // Values are written straight through the Windows API, as another tool would write them, with
    // types the store itself never writes.
    const DWORD two = 2;
    ::RegSetValueExW(section, L"Direction", 0, REG_DWORD, reinterpret_cast<const BYTE *>(&two),
                     sizeof two);
    const wchar_t unexpanded[] = L"%USERPROFILE%\\Out\\";
    ::RegSetValueExW(section, L"Output Folder", 0, REG_EXPAND_SZ,
                     reinterpret_cast<const BYTE *>(unexpanded), sizeof unexpanded);
    ::RegCloseKey(section);

    SettingsStore store(makeRegistrySettingsBackend(key.path));
    // A REG_DWORD is read back as its decimal text.
    EXPECT_EQ(store.ReadSetting(QStringLiteral("Direction")), QStringLiteral("2"));
    // A REG_EXPAND_SZ value comes back unexpanded, so %USERPROFILE% stays literal.
    EXPECT_EQ(store.ReadSetting(QStringLiteral("Output Folder")),
              QStringLiteral("%USERPROFILE%\\Out\\"));
}

#endif
