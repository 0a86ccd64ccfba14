/*
 * Runs GetSubDirectories2016 and ListFolderFiles over real trees built with FileTree, and checks
 * HasUnsafeCharacters on its own. The walk edits a list of starting folders in place and appends
 * each subfolder it reaches with a trailing separator. It reports unexpected failures through the
 * dialogs it is given. The helpers walk and relative turn short tree names into full paths and
 * back. atEventPump changes the tree while the walk runs, which works because the walk lets queued
 * events run between folders, and asUnprivilegedUser makes permission bits count when the tests
 * run as root.
 */
#include "filelist/addfolder.h"

#include "filetree.h"

#include "core/apperror.h"
#include "core/pathfiles.h"
#include "support/scripteddialogs.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace orbivane;
using namespace orbivane::testing;

namespace {

// The walk's result with the tree's root cut off, so "" is the root and "a/b/" a folder.
QStringList relative(const FileTree &tree, const QStringList &folders)
{
    QStringList out;
    for (const QString &f : folders) {
        // Only paths under the root lose the root and one separator and get "/" separators;
        // anything else is kept whole so that a mismatch shows in full.
        out.append(f.startsWith(tree.root() + kPathSeparator)
                       ? QDir::fromNativeSeparators(f.mid(tree.root().size() + 1))
                       : f);
    }
    return out;
}

QStringList walk(const FileTree &tree, const QStringList &start, ScriptedDialogs &dialogs,
                 bool recursive = true)
{
    QStringList folders;
    // "" gives the root plus a separator, which relative turns back into "", so the root reads as
    // "".
    for (const QString &s : start)
        folders.append(tree.path(s));
    GetSubDirectories2016(folders, recursive, dialogs);
    return relative(tree, folders);
}

} // namespace

TEST(FolderWalk, BreadthFirstGroupedByParentInNameOrder)
{
    FileTree tree;
    // Created out of name order: the walk lists names without regard to letter case.
    tree.folder(QStringLiteral("s1/b/b2/deep"));
    tree.folder(QStringLiteral("s1/b/b1"));
    tree.folder(QStringLiteral("s1/A/a1"));
    tree.file(QStringLiteral("s1/c.pdf"));
    tree.folder(QStringLiteral("s2/x/y"));

    ScriptedDialogs dialogs;
    // The two starts come first, then all their children with s1's before s2's, then grandchildren
    // in the same parent order; A sorts before b because case is ignored.
    EXPECT_EQ(walk(tree, {"s1/", "s2/"}, dialogs),
              QStringList({"s1/", "s2/", "s1/A/", "s1/b/", "s2/x/", "s1/A/a1/", "s1/b/b1/",
                           "s1/b/b2/", "s2/x/y/", "s1/b/b2/deep/"}));
    // Not recursive: only one level below the starting folders is added.
    EXPECT_EQ(walk(tree, {"s1/", "s2/"}, dialogs, false),
              QStringList({"s1/", "s2/", "s1/A/", "s1/b/", "s2/x/"}));
    EXPECT_TRUE(dialogs.shown.empty());
}

// Folders named in any script are walked with their whole trees, as files so named
// are added; only names no user could type stay out.
TEST(FolderWalk, WalksFoldersNamedInAnyScriptAndLeavesOutControlCharacters)
{
    FileTree tree;
    QStringList walked = {QString::fromUtf8("\u041e\u0442\u0447\u0451\u0442\u044b"), // Отчёты
                          QString::fromUtf8("\u62a5\u544a"), // 报告
                          QString::fromUtf8("\u00dcn\u00efc\u00f8d\u00e9"),
                          QString::fromUtf8("alpha \u03b1"),
                          QString::fromUtf8("euro \u20ac"),
                          QString::fromUtf8("dash \u2013"),
                          QString::fromUtf8("emoji \U0001F600"),
                          QString::fromUtf8("caf\u00e9"),
                          QStringLiteral(" spaced "),
                          QStringLiteral(".hidden"),
                          QStringLiteral("[a"),
                          QStringLiteral("~tilde")};
#ifndef Q_OS_WIN // names Windows does not allow
    // The four control-character folders and the raw folder are created, but they and their inner
    // folders must be missing from the result.
    walked += {QStringLiteral("what?"), QStringLiteral("back\\slash")};
    for (const QString &name : {QStringLiteral("control\x01"), QStringLiteral("new\nline"),
                                QStringLiteral("del\x7f"), QString::fromUtf8("c1 \u0085")})
        tree.folder(name + QStringLiteral("/inner"));
    tree.rawFolder("bad\xff");
    tree.rawFolder("bad\xff/inner");
#endif
    for (const QString &name : std::as_const(walked))
        tree.folder(name + QStringLiteral("/inner"));

    ScriptedDialogs dialogs;
    const QStringList result = walk(tree, {""}, dialogs);

    // Sorts as the walk does: case-insensitive first, with a plain comparison breaking ties
    // between names that differ only in case.
    std::sort(walked.begin(), walked.end(), [](const QString &a, const QString &b) {
        const int folded = a.compare(b, Qt::CaseInsensitive);
        return folded != 0 ? folded < 0 : a < b;
    });
    QStringList expected = {""};
    for (const QString &name : std::as_const(walked))
        expected.append(name + u'/');
    for (const QString &name : std::as_const(walked))
        expected.append(name + QStringLiteral("/inner/"));
    EXPECT_EQ(result, expected);
    EXPECT_TRUE(dialogs.shown.empty());
}

#ifndef Q_OS_WIN // POSIX only
TEST(FolderWalk, LongFolderPathStaysButIsNotEntered)
{
    FileTree tree;
    // Folder paths (with their trailing "/") of exactly 259 and 260 characters.
    const qsizetype base = tree.root().size() + 2; // "/" before and after the name
    const QString at259 = QString(259 - base, u'a');
    const QString at260 = QString(260 - base, u'b');
    tree.folder(at259 + QStringLiteral("/c/d"));
    tree.folder(at260 + QStringLiteral("/c"));
    ASSERT_EQ(tree.path(at259 + u'/').size(), 259);

    ScriptedDialogs dialogs;
    // A 259-character folder is entered, while a longer one is listed but not read: at260's c and
    // at259's c/d are absent though their parents are listed.
    EXPECT_EQ(walk(tree, {""}, dialogs),
              QStringList({"", at259 + u'/', at260 + u'/', at259 + QStringLiteral("/c/")}));

    // A starting folder at the limit stays in the list, unwalked.
    EXPECT_EQ(walk(tree, {at260 + u'/'}, dialogs), QStringList({at260 + u'/'}));
    EXPECT_TRUE(dialogs.shown.empty());
}
#endif

#ifndef Q_OS_WIN // POSIX only
TEST(FolderWalk, TheRootGetsNoDoubledSeparator)
{
    // "//" would be the network prefix that NormalizeSlashes keeps.
    QStringList folders = {QStringLiteral("/")};
    ScriptedDialogs dialogs;
    GetSubDirectories2016(folders, false, dialogs);
    // The real root must have grown the list, and none of its children may start with "//".
    ASSERT_GT(folders.size(), 1);
    EXPECT_EQ(folders.first(), QStringLiteral("/"));
    for (const QString &folder : folders.mid(1)) {
        EXPECT_FALSE(folder.startsWith(QStringLiteral("//"))) << folder.toStdString();
        EXPECT_TRUE(folder.endsWith(u'/')) << folder.toStdString();
    }
    EXPECT_TRUE(folders.contains(QStringLiteral("/tmp/")));
}
#endif

#ifndef Q_OS_WIN // POSIX only
TEST(FolderWalk, UnreadableFoldersAreDroppedQuietly)
{
    FileTree tree;
    tree.folder(QStringLiteral("root/ok/deeper"));
    tree.folder(QStringLiteral("root/locked1/inner"));
    tree.folder(QStringLiteral("root/locked2"));
    tree.folder(QStringLiteral("root/searchonly/inner"));
    tree.folder(QStringLiteral("lockedstart/inner"));
    tree.setMode(QStringLiteral("root/locked1"), 0);
    tree.setMode(QStringLiteral("root/locked2"), 0);
    // 0311 leaves others only search permission, so "nobody" can pass through the folder but
    // cannot list it, and the walk drops it like the locked ones.
    tree.setMode(QStringLiteral("root/searchonly"), 0311);
    tree.setMode(QStringLiteral("lockedstart"), 0);

    const QString outcome = asUnprivilegedUser([&]() -> QString {
        ScriptedDialogs dialogs;
        const QStringList result = walk(tree, {"root/", "lockedstart/"}, dialogs);
        // The dialog count goes into the returned text because only text comes back from the child
        // process.
        return result.join(u'|') + QStringLiteral(" dialogs=%1").arg(dialogs.shown.size());
    });
    EXPECT_EQ(outcome, QStringLiteral("root/|root/ok/|root/ok/deeper/ dialogs=0"));
}
#endif

#ifndef Q_OS_WIN // POSIX only
TEST(FolderWalk, LinksLeadToEachRealFolderOnce)
{
    FileTree outside;
    outside.folder(QStringLiteral("o/inner"));
    FileTree tree;
    tree.folder(QStringLiteral("a"));
    tree.link(QStringLiteral("a/up"), QStringLiteral("..")); // a loop back to the root
    tree.link(QStringLiteral("a/self"), QStringLiteral(".")); // a loop onto itself
    tree.link(QStringLiteral("b"), QStringLiteral("a")); // a second way into a
    tree.folder(QStringLiteral("c"));
    tree.link(QStringLiteral("c/toA"), QStringLiteral("../a"));
    tree.link(QStringLiteral("dead"), QStringLiteral("missing"));
    tree.link(QStringLiteral("loop"), QStringLiteral("loop"));
    tree.link(QStringLiteral("out"), outside.path(QStringLiteral("o")));

    ScriptedDialogs dialogs;
    // Each real folder is listed once. b, a/up, a/self and c/toA lead to folders already seen, and
    // dead and loop lead nowhere. out leads outside the tree, yet it is walked under its own name.
    EXPECT_EQ(walk(tree, {""}, dialogs), QStringList({"", "a/", "c/", "out/", "out/inner/"}));
    EXPECT_TRUE(dialogs.shown.empty());
}
#endif

TEST(FolderWalk, KeepsTheWindowAliveAndCopesWithFoldersVanishing)
{
    FileTree tree;
    tree.folder(QStringLiteral("a/a1"));
    tree.folder(QStringLiteral("b/b1"));
    // Pumps: the root (1), its subfolders a (2) and b (3), then the next level's a (4):
    // b goes after it was found and before it is walked, and is dropped without a word.
    bool ran = false;
    atEventPump(3, [&] {
        ran = true;
        QDir(tree.path(QStringLiteral("b"))).removeRecursively();
    });
    ScriptedDialogs dialogs;
    // b was found but vanished before being walked, so it is taken out of the list rather than
    // kept.
    EXPECT_EQ(walk(tree, {""}, dialogs), QStringList({"", "a/", "a/a1/"}));
    EXPECT_TRUE(ran) << "the walk let no window events run";
    EXPECT_TRUE(dialogs.shown.empty());
}

TEST(FolderWalk, ReportsUnexpectedErrorsWithItsOwnLocationAndGoesOn)
{
    FileTree tree;
    tree.folder(QStringLiteral("a"));
    // Pumps: the root (1), a seen (2), a walked (3), a copied back (4). Between the
    // folder test and the attribute test of the copy-back, a vanishes: the attribute
    // read fails, which is reported, and the test counts as passed.
    atEventPump(4, [&] { QDir(tree.path(QStringLiteral("a"))).removeRecursively(); });
    ScriptedDialogs dialogs;
    // a stays listed, unlike b in the test above, because it vanished only after being walked; the
    // failure is shown once and the walk still returns.
    EXPECT_EQ(walk(tree, {""}, dialogs), QStringList({"", "a/"}));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text,
              QStringLiteral("Path not found\r\nin TalvioTitle2021/08/31.AddFolder."
                             "GetSubDirectories2016 at line 158\r\r"
                             "Please email screenshot of this message to support@orbivane.app"));
    EXPECT_EQ(dialogs.shown[0].caption, QStringLiteral("Application Error"));
    EXPECT_EQ(dialogs.shown[0].icon, MessageIcon::Warning);
}

#ifndef Q_OS_WIN // POSIX only
TEST(ListFolderFiles, MatchesNamesAsTheWindowsSearchDoes)
{
    FileTree tree;
    for (const char *name : {"a.pdf", "B.PDF", "c.Pdf", ".hidden.pdf", "d.pdf.txt", "e.txt",
                             "noext", "[x].pdf", "~$r.pdf", "\xc3\x89t\xc3\xa9.PDF"})
        tree.file(QString::fromUtf8(name));
    tree.folder(QStringLiteral("folder.pdf")); // folders are never listed
    tree.link(QStringLiteral("link.pdf"), QStringLiteral("a.pdf")); // a link to a file is
    tree.link(QStringLiteral("dead.pdf"), QStringLiteral("gone.pdf")); // a dangling one not
    tree.rawFile("bad\xff.pdf"); // no faithful text form
    ASSERT_EQ(::mkfifo(QFile::encodeName(tree.path(QStringLiteral("pipe.pdf"))).constData(), 0644),
              0);

    // Matching ignores letter case, also beyond ASCII, and takes in leading dots, brackets, ~$ and
    // a link to a file. Folders, the dangling link, the FIFO and the raw-byte file never appear.
    // "*.*" matches noext too, and each expected list is in name order with case ignored.
    const struct
    {
        const char *pattern;
        QStringList names;
    } cases[] = {
        {"*.pdf",
         {".hidden.pdf", "[x].pdf", "a.pdf", "B.PDF", "c.Pdf", "link.pdf", "~$r.pdf",
          QString::fromUtf8("\xc3\x89t\xc3\xa9.PDF")}},
        {"*.*",
         {".hidden.pdf", "[x].pdf", "a.pdf", "B.PDF", "c.Pdf", "d.pdf.txt", "e.txt", "link.pdf",
          "noext", "~$r.pdf", QString::fromUtf8("\xc3\x89t\xc3\xa9.PDF")}},
        {"*.txt", {"d.pdf.txt", "e.txt"}},
        {"?.pdf", {"a.pdf", "B.PDF", "c.Pdf"}},
        {"\xc3\xa9*", {QString::fromUtf8("\xc3\x89t\xc3\xa9.PDF")}}, // letter case beyond ASCII
        {"[x].pdf", {"[x].pdf"}}, // brackets are plain characters
        {"*.[a", {}},
        {"*.../x", {}},
        {"noext.*", {"noext"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ListFolderFiles(tree.root(), QString::fromUtf8(c.pattern)), c.names) << c.pattern;
    // A trailing "/" on the folder changes nothing: the same eight matches come back.
    EXPECT_EQ(ListFolderFiles(tree.root() + u'/', QStringLiteral("*.pdf")).size(), 8);
}
#endif

TEST(ListFolderFiles, GrowsForLargeFoldersAndIsEmptyWithoutMatches)
{
    FileTree tree;
    QStringList expected;
    for (int i = 0; i < 130; ++i) {
        const QString name = QStringLiteral("f%1.pdf").arg(i, 3, 10, QChar(u'0'));
        tree.file(name);
        expected.append(name);
    }
    // A pattern with no match and a missing folder both give an empty list rather than an error.
    EXPECT_EQ(ListFolderFiles(tree.root(), QStringLiteral("*.pdf")), expected);
    EXPECT_TRUE(ListFolderFiles(tree.root(), QStringLiteral("*.doc")).isEmpty());
    EXPECT_TRUE(
        ListFolderFiles(tree.path(QStringLiteral("missing")), QStringLiteral("*.*")).isEmpty());
}

#ifndef Q_OS_WIN // POSIX only
TEST(ListFolderFiles, AnUnreadableFolderIsTheCallersError)
{
    FileTree tree;
    tree.file(QStringLiteral("locked/a.pdf"));
    tree.setMode(QStringLiteral("locked"), 0);
    // An unreadable folder, unlike a missing one, raises AppError; its number comes back as text
    // from the child process.
    const QString outcome = asUnprivilegedUser([&]() -> QString {
        try {
            ListFolderFiles(tree.path(QStringLiteral("locked")), QStringLiteral("*.*"));
            return QStringLiteral("no error");
        } catch (const AppError &e) {
            return QString::number(e.number());
        }
    });
    EXPECT_EQ(outcome, QStringLiteral("70"));
}
#endif

TEST(HasUnsafeCharacters, OnlyControlCharactersAndBrokenTextAreUnsafe)
{
    // Unsafe here means C0 controls such as tab, DEL, the C1 range 0x80 to 0x9f and lone surrogate
    // halves. The empty name, punctuation, Latin-1 letters from 0xa0 and characters beyond the BMP
    // are fine.
    const struct
    {
        const char16_t *name;
        bool unsafe;
    } cases[] = {
        {u"", false},
        {u"Report 2021 (final) #2.pdf", false},
        {u"back\\slash ~$x [a] {b} a?b", false},
        {u"\u00a0\u00e9\u00ff\u00bf", false},
        {u"\u20ac \u03b1 \u62a5\u544a \U0001F600", false},
        {u"tab\there", true},
        {u"\x1f", true},
        {u"\x7f", true},
        {u"\u0080", true},
        {u"\u009f", true},
        {u"lone \xd800 half", true},
        {u"\xdc00", true},
    };
    for (const auto &c : cases) {
        const QString name = QString::fromUtf16(c.name);
        EXPECT_EQ(HasUnsafeCharacters(name), c.unsafe) << name.toStdString();
    }
}
