// A file rotated in place: another program's save made meanwhile is never replaced,
// a file with nothing to turn is left exactly as it was, and the result keeps what the
// file had besides its bytes (owner, group, extended attributes, ACLs; on Windows the
// read-only attribute).
#include "consoletest.h"

#include "console/rotatejob.h"

#include <chrono>
#include <functional>
#include <iostream>
#include <optional>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#include <cstdint>
#include <cstring>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#endif

#include <gtest/gtest.h>

namespace orbivane::console::testing {
namespace {

// The exact text a refused in-place run gives after "error: <input>: ".
const std::string changedMessage =
    "not rotated: the file was changed by another program while it was being rotated";

// Dated an hour back, so that any write, however soon, gives it another time.
void backdate(const fs::path &file)
{
    // stateOf records this time, so a rewrite that leaves the same bytes still shows as a change.
    fs::last_write_time(file, fs::last_write_time(file) - std::chrono::hours(1));
}

// What another program does to `file` while the tool works on it.
struct Save
{
    // Used in the trace name of each case.
    std::string name;
    std::function<void(const fs::path &file)> change; // empty: nothing happens
};

// Appended by the first two saves; tests look for it at the end of the input afterwards.
const std::string anotherProgramsUpdate = "\n% an update another program appended\n";

// Four saves: the first grows the file in place, the second replaces it with a new file by rename,
// the third keeps its size and changes one byte, the fourth removes it.
std::vector<Save> savesByAnotherProgram()
{
    return {
        {"appends an update",
         [](const fs::path &file) { writeBytes(file, readBytes(file) + anotherProgramsUpdate); }},
        {"renames a new version over it",
         [](const fs::path &file) {
             // Written next to the file and renamed over it, so the path then names a different
             // file.
             const fs::path saved = file.parent_path() / "saved-by-another-program.tmp";
             writeBytes(saved, readBytes(file) + anotherProgramsUpdate);
             fs::rename(saved, file);
         }},
        {"writes it again, same size",
         [](const fs::path &file) {
             std::string bytes = readBytes(file);
             // Swaps the last byte between newline and space: the length stays the same and only
             // the contents differ.
             bytes.back() = bytes.back() == '\n' ? ' ' : '\n';
             writeBytes(file, bytes);
         }},
        {"deletes it", [](const fs::path &file) { fs::remove(file); }},
    };
}

// The tool runs in-process, so the other program's save lands exactly between the read
// and the rename, where a race in real life would put it.
TEST(InPlace, AnotherProgramsSaveIsNeverReplaced)
{
#ifdef _WIN32
    // Under wine the refused run leaves its temporary file while the test process lives,
    // and a rename over a file the tool holds open is refused to the other program.
    GTEST_SKIP() << "the other program's save is simulated in-process: POSIX only for now";
#endif
    for (const Save &save : savesByAnotherProgram()) {
        // Every save under both automatic and full-rewrite methods.
        for (const WriteMethod method : {WriteMethod::automatic, WriteMethod::fullRewrite}) {
            SCOPED_TRACE(save.name + (method == WriteMethod::automatic ? " (auto)" : " (rewrite)"));
            TempDir work;
            const fs::path input = work / "report.pdf";
            fs::copy_file(corpusDir() / "to-rotate.pdf", input);
            backdate(input);
            std::string saved; // the other program's file, as it left it
            // The output folder is the input's own folder: a rotation in place.
            RotateJob job({input.string(), 90, work.path().string(), method});
            // The hook runs after the tool has read the file and before it replaces it; it applies
            // the save and records what the other program left, or "(deleted)".
            job.beforeReplacing([&] {
                save.change(input);
                saved = fs::exists(input) ? readBytes(input) : std::string("(deleted)");
            });
            const RotateResult result = job.run();
            // Every one of the saves makes the run fail, with exactly this message.
            EXPECT_EQ(result.code, ExitCode::failed);
            EXPECT_EQ(result.message, "error: " + input.string() + ": " + changedMessage);
            // The file is just as the save left it, or still gone.
            EXPECT_TRUE((fs::exists(input) ? readBytes(input) : std::string("(deleted)")) == saved)
                << "the other program's save is gone";
            // No temporary file is left: only report.pdf, or nothing at all after the delete.
            EXPECT_EQ(folderEntries(work.path()), fs::exists(input)
                                                      ? std::vector<std::string>{"report.pdf"}
                                                      : std::vector<std::string>{});
        }
    }
}

// Only the file that was read is guarded: also under a second name in another folder,
// while an output folder's own file is replaced as every earlier result is.
TEST(InPlace, OnlyTheFileThatWasReadIsGuarded)
{
    // The appending save, the first in the list.
    const Save appends = savesByAnotherProgram().front();
    struct Case
    {
        std::string name;
        bool hardLink; // out/report.pdf is another name of the input
        // Whether the run must fail.
        bool refused;
    };
    const std::vector<Case> cases{
        {"the target is another name of the input", true, true},
        {"the target is an earlier result", false, false},
    };
#ifdef _WIN32
    GTEST_SKIP() << "hard links and a save during the run in-process: POSIX only for now";
#endif
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempDir work;
        fs::create_directories(work / "in");
        fs::create_directories(work / "out");
        const fs::path input = work / "in" / "report.pdf";
        fs::copy_file(corpusDir() / "to-rotate.pdf", input);
        // A hard link makes out/report.pdf the same file as the input, so replacing it would
        // replace the file that was read.
        if (c.hardLink)
            fs::create_hard_link(input, work / "out" / "report.pdf");
        else
            writeBytes(work / "out" / "report.pdf", "an earlier result");
        backdate(input);
        RotateJob job({input.string(), 90, (work / "out").string(), WriteMethod::automatic});
        // The other program appends to the input while the tool runs.
        job.beforeReplacing([&] { appends.change(input); });
        const RotateResult result = job.run();
        EXPECT_EQ(result.code, c.refused ? ExitCode::failed : ExitCode::rotated) << result.message;
        // In both cases the input keeps the appended update at its end.
        const std::string inputNow = readBytes(input);
        EXPECT_EQ(inputNow.substr(inputNow.size() - anotherProgramsUpdate.size()),
                  anotherProgramsUpdate);
        if (c.refused) {
            // Refused: the linked name still shows the input, appended update included.
            EXPECT_TRUE(readBytes(work / "out" / "report.pdf") == inputNow);
        } else {
            // Accepted: the earlier result is replaced by the rotated file, checked against the
            // corpus file's rotations turned by 90.
            const auto rotations = pageRotations(corpusDir() / "to-rotate.pdf");
            ASSERT_TRUE(rotations.has_value());
            EXPECT_EQ(pageRotations(work / "out" / "report.pdf", true), turned(*rotations, 90));
        }
        // No temporary file is left in out/, whichever way the run went.
        EXPECT_EQ(folderEntries(work / "out"), std::vector<std::string>{"report.pdf"});
    }
}

// "q BT ... ET Q" drawing `glyphs` letters along the text matrix `tm` (its linear part).
std::string textLine(const std::string &tm, std::size_t glyphs)
{
    // E.g. textLine("0 1 -1 0", 2) gives "q BT /F1 12 Tf 0 1 -1 0 300 300 Tm (aa) Tj ET Q\n"; the
    // text always starts at 300 300.
    return "q BT /F1 12 Tf " + tm + " 300 300 Tm (" + std::string(glyphs, 'a') + ") Tj ET Q\n";
}

// Pages of `contents`, each with its extra page keys; a font for the text on them.
std::string pagesOf(const std::vector<std::pair<std::string, std::string>> &contents)
{
    // Object 1 is the catalog, 2 the page tree filled in after the loop, 3 the font; each page
    // then adds two objects, its dictionary and its content stream.
    std::vector<std::string> objects{"<< /Type /Catalog /Pages 2 0 R >>", "",
                                     "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>"};
    std::string kids;
    for (const auto &[content, extra] : contents) {
        // objects.size() + 1 is the number the page dictionary is about to get; e.g. the first
        // page, pushed at index 3, is object 4, and its stream is object 5.
        kids += std::to_string(objects.size() + 1) + " 0 R ";
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 600 600] " + extra
                          + " /Resources << /Font << /F1 3 0 R >> >> /Contents "
                          + std::to_string(objects.size() + 2) + " 0 R >>");
        // /Length is the content's byte count, its final newline included.
        objects.push_back("<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content
                          + "endstream");
    }
    // Written last, once every kid is known; e.g. two pages give "/Kids [4 0 R 6 0 R ] /Count 2".
    objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(contents.size())
                 + " >>";
    return pdfOfObjects(objects);
}

// Bytes, modification time and, off Windows, the inode: equal states mean the file was neither
// written nor replaced by a new file with the same bytes.
struct FileState
{
    std::string bytes;
    fs::file_time_type modified;
#ifndef _WIN32
    ino_t inode = 0;
#endif
    bool operator==(const FileState &) const = default;
};

FileState stateOf(const fs::path &file)
{
    FileState state{readBytes(file), fs::last_write_time(file)};
#ifndef _WIN32
    struct stat info
    {
    };
    ::stat(file.c_str(), &info);
    state.inode = info.st_ino;
#endif
    return state;
}

TEST(InPlace, NothingToTurnLeavesTheFileAsItWas)
{
    struct Case
    {
        std::string name;
        std::string bytes; // or a corpus file
        std::string corpus;
        std::string rule;
        std::string report; // after "<kind>: <input>: "
    };
#ifdef _WIN32
    // On Windows the reason for unjudged pages carries this extra clause.
    const std::string whyNotJudged = "; this build cannot read scans";
#else
    const std::string whyNotJudged;
#endif
    // Each report is split at '|' into the kind and the text that follows the input path.
    const std::vector<Case> cases{
        {"text already upright, also on a turned page",
         pagesOf({{textLine("1 0 0 1", 40), ""}, {textLine("0 1 -1 0", 40), "/Rotate 90"}}), "",
         "all:upright",
         "upright|no page needed turning: 0 pages turned, 0 pages could not be judged"},
        {"blank pages, which cannot be judged", pagesOf({{"", ""}, {"", ""}}), "", "all:upright",
         "upright|no judged page needed turning: 0 pages turned, 2 pages could not be judged "
         "(pages 1-2"
             + whyNotJudged + ")"},
        {"a signed file", "", "digitally-signed.pdf", "all:upright",
         "upright|no judged page needed turning: 0 pages turned, 1 page could not be judged (page "
         "1" + whyNotJudged
             + ")"},
        {"inherited rotations turned by nothing", "", "inherited-rotate.pdf", "all:0",
         "note|no page needed turning"},
        {"every page named, none turned", "", "to-rotate.pdf", "odd:0,even:0",
         "note|no page needed turning"},
    };
    for (const Case &c : cases) {
        for (const std::string method : {"auto", "rewrite"}) {
            SCOPED_TRACE(c.name + " (" + method + ")");
            TempDir work;
            const fs::path input = work / "file.pdf";
            if (c.corpus.empty())
                writeBytes(input, c.bytes);
            else
                fs::copy_file(corpusDir() / c.corpus, input);
            // Backdated, so any write, however soon, gives the file another time than the one
            // stateOf records.
            backdate(input);
            const FileState before = stateOf(input);
            // E.g. "note|no page needed turning" for /tmp/w/file.pdf becomes "note:
            // /tmp/w/file.pdf: no page needed turning\n".
            const std::string report = c.report.substr(0, c.report.find('|')) + ": "
                                       + input.string() + ": "
                                       + c.report.substr(c.report.find('|') + 1) + "\n";

            // In place: the output folder is the input's folder.
            const auto inPlace = runProgram({startScript(), "--write-method=" + method, "-f",
                                             input.string(), "-r", c.rule, "-o",
                                             work.path().string(), "rotate"});
            EXPECT_EQ(inPlace.exitCode, 0);
            EXPECT_EQ(inPlace.err, report);
            // Bytes, time and inode unchanged: the file was neither rewritten nor replaced.
            EXPECT_TRUE(stateOf(input) == before) << "the file was written";
            EXPECT_EQ(folderEntries(work.path()), std::vector<std::string>{"file.pdf"});

            // Elsewhere, the bytes as they are replace an earlier result.
            fs::create_directory(work / "out");
            // A stale file in out/ that the run must replace.
            writeBytes(work / "out" / "file.pdf", "an earlier result");
            const auto elsewhere = runProgram({startScript(), "--write-method=" + method, "-f",
                                               input.string(), "-r", c.rule, "-o",
                                               (work / "out").string(), "rotate"});
            EXPECT_EQ(elsewhere.exitCode, 0);
            EXPECT_EQ(elsewhere.err, report);
            // The copy is the unchanged input, byte for byte.
            EXPECT_TRUE(readBytes(work / "out" / "file.pdf") == before.bytes)
                << "the copy differs from the file";
            EXPECT_EQ(folderEntries(work / "out"), std::vector<std::string>{"file.pdf"});
            // The second run also only read the input.
            EXPECT_TRUE(stateOf(input) == before);
        }
    }
}

#ifdef _WIN32
TEST(InPlace, ReadOnlyFileStaysReadOnly)
{
    for (const std::string method : {"auto", "rewrite"}) {
        SCOPED_TRACE(method);
        TempDir work;
        const fs::path input = work / "file.pdf";
        fs::copy_file(corpusDir() / "to-rotate.pdf", input);
        // The file is read-only before the run.
        ASSERT_TRUE(::SetFileAttributesW(input.wstring().c_str(), FILE_ATTRIBUTE_READONLY));
        const auto run = runTool(utf8Of(input), "90", utf8Of(work.path()),
                                 {"--write-method=" + method});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto rotations = pageRotations(corpusDir() / "to-rotate.pdf");
        ASSERT_TRUE(rotations.has_value());
        EXPECT_EQ(pageRotations(input, true), turned(*rotations, 90));
        const DWORD attributes = ::GetFileAttributesW(input.wstring().c_str());
        // The rotated file that took the input's place is still read-only.
        EXPECT_NE(attributes & FILE_ATTRIBUTE_READONLY, 0u);
        EXPECT_EQ(folderEntries(work.path()), std::vector<std::string>{"file.pdf"});
        ::SetFileAttributesW(input.wstring().c_str(), FILE_ATTRIBUTE_NORMAL);
    }
}

// Given back in place, the original is read-only as the rotated file was.
TEST(InPlace, RestoringAReadOnlyFileKeepsItReadOnly)
{
    TempDir work;
    const fs::path input = work / "file.pdf";
    fs::copy_file(corpusDir() / "to-rotate.pdf", input);
    // The first run rotates in place, leaving what restore gives back; the file is made read-only
    // only afterwards.
    ASSERT_EQ(runTool(utf8Of(input), "90", utf8Of(work.path())).exitCode, 0);
    ASSERT_TRUE(::SetFileAttributesW(input.wstring().c_str(), FILE_ATTRIBUTE_READONLY));

    const auto run = runProgram(
        {startScript(), "-f", utf8Of(input), "-o", utf8Of(work.path()), "restore"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(readBytes(input) == readBytes(corpusDir() / "to-rotate.pdf"));
    // Exactly read-only plus archive, no other attribute.
    EXPECT_EQ(::GetFileAttributesW(input.wstring().c_str()),
              DWORD(FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_ARCHIVE));
    EXPECT_EQ(folderEntries(work.path()), std::vector<std::string>{"file.pdf"});
    ::SetFileAttributesW(input.wstring().c_str(), FILE_ATTRIBUTE_NORMAL);
}
#else
// The extended attribute `name` of `file`; nullopt when it has none.
std::optional<std::string> attributeOf(const fs::path &file, const char *name)
{
    // A value longer than 4096 bytes makes getxattr fail and so also reads as nullopt.
    std::string value(4096, '\0');
    const ssize_t length = ::getxattr(file.c_str(), name, value.data(), value.size());
    if (length < 0)
        return std::nullopt;
    // Trimmed to the length getxattr returned.
    value.resize(static_cast<std::size_t>(length));
    return value;
}

// An access ACL as the kernel stores it (what setfacl writes): owner rw, the user
// nobody r, owning group r, mask r, others nothing.
std::string aclGivingNobodyRead()
{
    std::string acl;
    // Appends the low `bytes` bytes of value, least significant first; e.g. put(2, 4) appends 02
    // 00 00 00.
    const auto put = [&acl](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            acl += static_cast<char>((value >> (8 * i)) & 0xff);
    };
    // Each entry takes 8 bytes: 2 of tag, 2 of permissions, 4 of id.
    const auto entry = [&put](std::uint16_t tag, std::uint16_t permissions, std::uint32_t id) {
        put(tag, 2);
        put(permissions, 2);
        put(id, 4);
    };
    put(2, 4); // version
    // The id of every entry except the one for the named user.
    const std::uint32_t none = 0xffffffffu;
    entry(0x01, 6, none); // user::rw-
    entry(0x02, 4, 65534); // user:nobody:r--
    entry(0x04, 4, none); // group::r--
    entry(0x10, 4, none); // mask::r--
    entry(0x20, 0, none); // other::---
    return acl;
}

struct Ownership
{
    uid_t owner;
    gid_t group;
    mode_t mode;
    bool operator==(const Ownership &) const = default;
};

Ownership ownershipOf(const fs::path &file)
{
    struct stat info
    {
    };
    ::stat(file.c_str(), &info);
    // Only the permission, setuid, setgid and sticky bits (07777) are compared; the file type bits
    // are dropped.
    return {info.st_uid, info.st_gid, info.st_mode & 07777};
}

TEST(InPlace, ResultKeepsOwnerGroupAttributesAndAcl)
{
    // The access ACL is read and written as this extended attribute.
    const char *const aclName = "system.posix_acl_access";
    for (const std::string method : {"auto", "rewrite"}) {
        SCOPED_TRACE(method);
        TempDir work;
        const fs::path input = work / "file.pdf";
        fs::copy_file(corpusDir() / "to-rotate.pdf", input);
        const std::string note = "kept by whoever rotates it";
        // If even a user attribute cannot be set, the whole test is skipped.
        if (::setxattr(input.c_str(), "user.note", note.data(), note.size(), 0) != 0) {
            GTEST_SKIP() << "this file system keeps no user extended attributes ("
                         << std::strerror(errno) << ")";
        }
        const std::string acl = aclGivingNobodyRead();
        // ACL support is optional: without it the run still checks the rest.
        const bool withAcl = ::setxattr(input.c_str(), aclName, acl.data(), acl.size(), 0) == 0;
        // As root, a file of another user, which must not become root's.
        if (::geteuid() == 0) {
            // Both owner and group become 65534.
            ASSERT_EQ(::chown(input.c_str(), 65534, 65534), 0);
        }
        const Ownership before = ownershipOf(input);
        const auto aclBefore = attributeOf(input, aclName);
        // The ACL reads back exactly when setting it succeeded.
        ASSERT_EQ(aclBefore.has_value(), withAcl);

        // Rotated in place, 90 degrees, with the method under test.
        const auto run = runTool(input.string(), "90", work.path().string(),
                                 {"--write-method=" + method});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto rotations = pageRotations(corpusDir() / "to-rotate.pdf");
        ASSERT_TRUE(rotations.has_value());
        EXPECT_EQ(pageRotations(input, true), turned(*rotations, 90));
        EXPECT_EQ(attributeOf(input, "user.note"), note);
        // The ACL after the run equals the one before, or is absent both times.
        EXPECT_EQ(attributeOf(input, aclName), aclBefore);
        // Owner, group and mode all unchanged; on failure each is printed, the mode in octal.
        EXPECT_TRUE(ownershipOf(input) == before)
            << "owner " << ownershipOf(input).owner << " group " << ownershipOf(input).group
            << " mode " << std::oct << ownershipOf(input).mode;
        EXPECT_EQ(folderEntries(work.path()), std::vector<std::string>{"file.pdf"});
        if (!withAcl)
            std::cout << "note: this file system keeps no ACLs; only the rest was checked\n";
    }
}

// A user who may not give the result to the file's owner still rotates the file; the
// result is then that user's, with the attributes the file had.
TEST(InPlace, WhoMayNotKeepTheOwnerStillRotates)
{
    // Without root the test is skipped.
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to run the tool as another user on a file of root's";
    TempDir work;
    // The folder is open to every user, so a user other than root can create files in it.
    fs::permissions(work.path(), fs::perms(0777));
    fs::create_directory(work / "java");
    // The start script and the file beside it are copied into a folder of their own under the open
    // work folder.
    for (const std::string name : {"run-console.bat", "pdfsam-console-2.3.1e.jar"})
        fs::copy_file(fs::path(startScript()).parent_path() / name, work / "java" / name);
    const fs::path input = work / "file.pdf";
    fs::copy_file(corpusDir() / "to-rotate.pdf", input);
    // Mode 0666, so any user may read and write the file.
    fs::permissions(input, fs::perms(0666));
    const std::string note = "kept by whoever rotates it";
    if (::setxattr(input.c_str(), "user.note", note.data(), note.size(), 0) != 0)
        GTEST_SKIP() << "this file system keeps no user extended attributes";

    // Started through the copied script rather than startScript().
    const auto run = runProgram({(work / "java" / "run-console.bat").string(), "-f", input.string(),
                                 "-r", "all:90", "-o", work.path().string(), "rotate"},
                                RunLimits{-1, true});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto rotations = pageRotations(corpusDir() / "to-rotate.pdf");
    ASSERT_TRUE(rotations.has_value());
    EXPECT_EQ(pageRotations(input, true), turned(*rotations, 90));
    // The owner is now 65534 instead of root, who owned the input.
    EXPECT_EQ(ownershipOf(input).owner, 65534u);
    // The mode the file had is kept.
    EXPECT_EQ(ownershipOf(input).mode, 0666u);
    EXPECT_EQ(attributeOf(input, "user.note"), note);
}

// Given back in place, the original keeps what the rotated file had besides its bytes.
TEST(InPlace, RestoringKeepsExtendedAttributes)
{
    TempDir work;
    const fs::path input = work / "file.pdf";
    fs::copy_file(corpusDir() / "to-rotate.pdf", input);
    // Rotated in place first, so there is something to give back.
    ASSERT_EQ(runTool(input.string(), "90", work.path().string()).exitCode, 0);
    const std::string note = "kept when given back";
    // The attribute is set on the rotated file, after the rotation.
    if (::setxattr(input.c_str(), "user.note", note.data(), note.size(), 0) != 0)
        GTEST_SKIP() << "this file system keeps no user extended attributes";

    const auto run = runProgram(
        {startScript(), "-f", input.string(), "-o", work.path().string(), "restore"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The corpus bytes are back.
    EXPECT_TRUE(readBytes(input) == readBytes(corpusDir() / "to-rotate.pdf"));
    // The attribute the rotated file carried is on the restored original.
    EXPECT_EQ(attributeOf(input, "user.note"), note);
}
#endif

} // namespace
} // namespace orbivane::console::testing
