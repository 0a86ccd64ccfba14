// What the tool does to files and folders: results appear whole or not at all, an old
// result survives every failure, the input is only ever read, and no file name is
// ever misread.
#include "consoletest.h"

#include "console/atomicoutput.h"
#include "console/temporaryname.h"
#ifndef _WIN32
#include "console/temporaryregistry.h"
#endif

#include <algorithm>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <gtest/gtest.h>

namespace orbivane::console::testing {
namespace {

#ifndef _WIN32
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
#endif

const std::string oldResult = "an earlier result that must survive";

#ifndef _WIN32
unsigned modeOf(const fs::path &path)
{
    struct stat info
    {
    };
    ::stat(path.c_str(), &info);
    return info.st_mode & 07777;
}
#endif

TEST(Output, BadOutputFolderFailsWithoutWritingAnything)
{
    TempDir work;
    const fs::path input = work / "in.pdf";
    fs::copy_file(corpusDir() / "minimal.pdf", input);
    fs::permissions(input, fs::perms(0644));
    writeBytes(work / "plain-file", "x");
    fs::create_directory(work / "read-only");
#ifndef _WIN32
    fs::permissions(work / "read-only", fs::perms(0555));
#endif

    struct Case
    {
        std::string folder;
        std::string says;
    };
    const std::vector<Case> cases{
        {(work / "missing").string(), "output folder does not exist"},
        {(work / "missing" / "deeper").string(), "output folder does not exist"},
        {(work / "plain-file").string(), "output folder is not a folder"},
#ifndef _WIN32
        // Folder permissions are access rules on Windows, which wine does not enforce.
        {(work / "read-only").string(), "output folder is not writable"},
#endif
    };
    // As root every folder is writable, so the tool runs as nobody here, from a copy of
    // the java folder that nobody can reach wherever the build tree lies.
    fs::create_directory(work / "java");
#ifdef _WIN32
    const std::vector<std::string> javaFiles{"run-console.bat", "pdfsam-console-2.3.1e.jar",
                                             "orbivane-rotate.exe"};
#else
    const std::vector<std::string> javaFiles{"run-console.bat", "pdfsam-console-2.3.1e.jar"};
#endif
    for (const std::string &name : javaFiles)
        fs::copy_file(fs::path(startScript()).parent_path() / name, work / "java" / name);
    const std::string script = (work / "java" / "run-console.bat").string();
    const auto before = folderEntries(work.path());
    for (const Case &c : cases) {
#ifdef _WIN32
        const RunLimits limits{};
#else
        const RunLimits limits{-1, true};
#endif
        const auto run = runProgram(
            {script, "-f", input.string(), "-r", "all:90", "-o", c.folder, "rotate"}, limits);
        EXPECT_EQ(run.exitCode, 2) << c.folder;
        EXPECT_EQ(lineCount(run.err), 1) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(folderEntries(work.path()), before);
        EXPECT_TRUE(folderEntries(work / "read-only").empty());
    }
}

TEST(Output, FailedRunKeepsTheOldResultAndTheInput)
{
    struct Case
    {
        std::string name;
        std::string bytes; // input content; empty name of corpus file below
        std::string corpus;
        std::string says;
    };
    const std::vector<Case> cases{
        {"text.pdf", "just some words\n", "", "not a PDF file"},
        {"empty.pdf", "", "", "not a PDF file (the file is empty)"},
        {"locked.pdf", "", "20-pages.pdf", "password protected"},
        {"no-pages.pdf", "", "empty.pdf", "has no pages"},
        {"broken.pdf", "", "issue-99.pdf", "damaged beyond repair"},
        {"truncated.pdf", "%PDF-1.4\n1 0 obj\n<< /Type /Catalog", "", "damaged beyond repair"},
    };
    for (const Case &c : cases) {
        TempDir work;
        fs::create_directories(work / "in");
        fs::create_directories(work / "out");
        const fs::path input = work / "in" / c.name;
        if (c.corpus.empty())
            writeBytes(input, c.bytes);
        else
            fs::copy_file(corpusDir() / c.corpus, input);
        const std::string inputBytes = readBytes(input);
        writeBytes(work / "out" / c.name, oldResult);

        const auto run = runTool(input.string(), "90", (work / "out").string());
        EXPECT_EQ(run.exitCode, 2) << c.name;
        EXPECT_EQ(lineCount(run.err), 1) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.name << ": " << run.err;
        EXPECT_EQ(readBytes(work / "out" / c.name), oldResult) << c.name;
        EXPECT_EQ(folderEntries(work / "out"), std::vector<std::string>{c.name});
        EXPECT_EQ(readBytes(input), inputBytes) << c.name;
    }
}

TEST(Output, InputThatIsNoFileIsRefused)
{
    TempDir work;
    fs::create_directories(work / "folder.pdf");
    fs::create_directories(work / "out");
#ifdef _WIN32
    const std::vector<std::string> names{"folder.pdf", "missing.pdf", "NUL"};
#else
    ::mkfifo((work / "pipe.pdf").c_str(), 0644);
    const std::vector<std::string> names{"folder.pdf", "pipe.pdf", "missing.pdf"};
#endif
    for (const std::string &name : names) {
        const auto run = runTool((work / name).string(), "90", (work / "out").string());
        EXPECT_EQ(run.exitCode, 2) << name;
        EXPECT_EQ(lineCount(run.err), 1) << run.err;
        EXPECT_TRUE(folderEntries(work / "out").empty()) << name;
    }
}

TEST(Output, InPlaceResultReplacesTheNameButNeverTheInputsBytes)
{
#ifdef _WIN32
    // No permission bits; a read-only file is one MoveFileExW may not replace.
    const std::vector<unsigned> modes{0666u};
#else
    const std::vector<unsigned> modes{0640u, 0444u, 0755u};
#endif
    for (const std::string method : {"auto", "rewrite"}) {
        for (const unsigned mode : modes) {
            SCOPED_TRACE(method + " mode " + std::to_string(mode));
            TempDir work;
            const fs::path input = work / "scan.pdf";
            fs::copy_file(corpusDir() / "to-rotate.pdf", input);
            // A second name for the input's bytes shows whether they were touched.
            fs::create_hard_link(input, work / "original.lnk");
            fs::permissions(input, fs::perms(mode));
            const std::string before = readBytes(input);
            const auto rotations = pageRotations(input);
            ASSERT_TRUE(rotations.has_value());

            const auto run = runTool(input.string(), "-90", work.path().string(),
                                     {"--write-method=" + method});
            ASSERT_EQ(run.exitCode, 0) << run.err;
            EXPECT_EQ(pageRotations(input, true), turned(*rotations, -90));
#ifndef _WIN32
            EXPECT_EQ(modeOf(input), mode);
#endif
            EXPECT_EQ(readBytes(work / "original.lnk"), before);
            EXPECT_EQ(folderEntries(work.path()),
                      (std::vector<std::string>{"original.lnk", "scan.pdf"}));
        }
    }
}

#ifdef _WIN32
// A file another program holds open cannot be replaced: the reason names it once, as
// the tool was given it, and says what the user can do; the file stays as it was.
TEST(Output, AFileHeldOpenByAnotherProgramIsNamedOnceWithWhatToDo)
{
    for (const std::string separator : {"/", "\\"}) {
        SCOPED_TRACE(separator);
        TempDir work;
        const fs::path input = work / "Protokoll Sitzung.pdf";
        fs::copy_file(corpusDir() / "to-rotate.pdf", input);
        const std::string before = readBytes(input);
        // Open as an editor keeps a document open: others may read it, nothing more.
        const HANDLE held = ::CreateFileW(input.wstring().c_str(), GENERIC_READ, FILE_SHARE_READ,
                                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        std::string folder = utf8Of(work.path());
        std::replace(folder.begin(), folder.end(), '\\', separator[0]);
        const std::string path = folder + separator + "Protokoll Sitzung.pdf";

        const auto run = runTool(path, "90", folder);
        ::CloseHandle(held);
        EXPECT_EQ(run.exitCode, 2);
        std::string said = run.err;
        while (!said.empty() && (said.back() == '\n' || said.back() == '\r'))
            said.pop_back();
        EXPECT_EQ(said, "error: " + path
                            + ": cannot put the output file in place (the file is open in "
                              "another program: close the file in the other program and try "
                              "again)");
        EXPECT_TRUE(readBytes(input) == before);
        EXPECT_EQ(folderEntries(work.path()), std::vector<std::string>{"Protokoll Sitzung.pdf"});
    }
}
#endif

// What a killed run leaves behind (a temporary file whose maker is gone) is removed by
// the next run into the folder; anything that may still be in use, or is not ours, stays.
// Found through the list of temporary files the tool keeps, or, where it can keep none,
// by searching the folder.
TEST(Output, LeftoversOfKilledRunsGoOnceTheirMakerIsGone)
{
#ifdef _WIN32
    for (const bool listKept : {false}) {
#else
    for (const bool listKept : {true, false}) {
#endif
        SCOPED_TRACE(listKept ? "found through the list" : "found by searching the folder");
        TempDir work;
        fs::create_directories(work / "out");
        const long dead = endedProcessId();

        const std::string deadMakers = temporaryFileName(dead);
        std::string otherMachine = temporaryFileName(dead);
        otherMachine.replace(otherMachine.find('-') + 1, 8,
                             otherMachine.substr(otherMachine.find('-') + 1, 8) == "00000000"
                                 ? "11111111"
                                 : "00000000");
        const std::vector<std::string> kept{
            temporaryFileName(currentProcessId()), // its maker is running
            otherMachine, // made elsewhere: whether its maker lives is unknown here
            ".orbivane-0123456789ab.tmp", // an older naming, which says nothing of its maker
            "notes.tmp",
            "a.pdf",
        };
        writeBytes(work / "out" / deadMakers, "partial");
        for (const auto &name : kept)
            writeBytes(work / "out" / name, "keep");
        const std::string deadMakersFolder = temporaryFileName(dead);
        fs::create_directory(work / "out" / deadMakersFolder); // not a file

#ifndef _WIN32
        // The list as the killed runs left it: every temporary name above, made by
        // a run of the tool, is on it.
        const fs::path list = work / "state" / "orbivane" / "temporaries";
        fs::create_directories(list);
        for (const auto &name : {deadMakers, deadMakersFolder, kept[0], otherMachine})
            writeBytes(list / name, fs::canonical(work / "out").string());
        const std::string statePlace = listKept ? (work / "state").string() : "relative";
        const char *home = std::getenv("HOME");
        const std::string savedHome = home ? home : "";
        ::setenv("XDG_STATE_HOME", statePlace.c_str(), 1);
        if (!listKept)
            ::setenv("HOME", "relative", 1);
        const auto run = runTool((corpusDir() / "to-rotate.pdf").string(), "90",
                                 (work / "out").string());
        ::unsetenv("XDG_STATE_HOME");
        if (home)
            ::setenv("HOME", savedHome.c_str(), 1);
#else
        const auto run = runTool((corpusDir() / "to-rotate.pdf").string(), "90",
                                 (work / "out").string());
#endif
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto entries = folderEntries(work / "out");
        EXPECT_EQ(std::count(entries.begin(), entries.end(), deadMakers), 0);
        for (const auto &name : kept)
            EXPECT_EQ(std::count(entries.begin(), entries.end(), name), 1) << name;
        EXPECT_EQ(entries.size(), kept.size() + 2); // the kept files, the folder, the result
#ifndef _WIN32
        if (listKept) {
            // The records of ended makers go with their files; the others stay.
            std::vector<std::string> left{kept[0], otherMachine};
            std::sort(left.begin(), left.end());
            EXPECT_EQ(folderEntries(list), left);
        }
#endif
    }
}

// Limits, kills and namespaces of POSIX.
#ifndef _WIN32
TEST(Output, FileSizeLimitLeavesNoPartialResult)
{
    for (const std::string method : {"auto", "incremental", "rewrite"}) {
        for (const bool hadOld : {false, true}) {
            SCOPED_TRACE(method + (hadOld ? " over an old result" : ""));
            TempDir work;
            fs::create_directories(work / "out");
            if (hadOld)
                writeBytes(work / "out" / "to-rotate.pdf", oldResult);
            const auto before = folderEntries(work / "out");

            const auto run = runTool((corpusDir() / "to-rotate.pdf").string(), "90",
                                     (work / "out").string(), {"--write-method=" + method},
                                     RunLimits{4096, false});
            EXPECT_EQ(run.exitCode, 2) << run.err;
            EXPECT_EQ(lineCount(run.err), 1) << run.err;
            EXPECT_NE(run.err.find("File too large"), std::string::npos) << run.err;
            EXPECT_EQ(folderEntries(work / "out"), before);
            if (hadOld) {
                EXPECT_EQ(readBytes(work / "out" / "to-rotate.pdf"), oldResult);
            }
        }
    }
}

// The list of temporary files notes each one under its folder's absolute path, even
// when the folder was named relative to the working folder (and without /proc to name
// it), so a later run from anywhere finds a killed run's file; a running maker's stays.
TEST(Output, RecordedTemporariesAreFoundFromAnywhere)
{
    TempDir work;
    fs::create_directories(work / "out");
    fs::create_directories(work / "elsewhere");
    ::setenv("XDG_STATE_HOME", (work / "state").c_str(), 1);
    char hostName[256] = {};
    ::gethostname(hostName, sizeof hostName - 1);
    const std::string host = hostTagOf(hostName);
    const std::string deadMakers = temporaryFileName(endedProcessId());
    const std::string runningMakers = temporaryFileName(currentProcessId());

    const fs::path before = fs::current_path();
    fs::current_path(work.path());
    const int folder = ::open("out", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    for (const auto &name : {deadMakers, runningMakers}) {
        EXPECT_EQ(recordTemporary(folder, "out", name), Recorded::yes);
        writeBytes(work / "out" / name, "partial");
    }
    EXPECT_EQ(recordTemporary(folder, "out", deadMakers), Recorded::nameTaken);
    ::close(folder);

    fs::current_path(work / "elsewhere");
    EXPECT_TRUE(removeRecordedLeftovers(host));
    fs::current_path(before);
    ::unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(folderEntries(work / "out"), (std::vector<std::string>{runningMakers}));
    EXPECT_EQ(folderEntries(work / "state" / "orbivane" / "temporaries"),
              (std::vector<std::string>{runningMakers}));
}

// True once `pid` has a file open in `folder` with at least one byte written.
bool isWritingInto(pid_t pid, const fs::path &folder)
{
    std::error_code error;
    const fs::path fds = "/proc/" + std::to_string(pid) + "/fd";
    for (const auto &entry : fs::directory_iterator(fds, error)) {
        const auto target = fs::read_symlink(entry.path(), error).string();
        if (error || target.rfind(folder.string() + "/", 0) != 0)
            continue;
        struct stat info
        {
        };
        if (::stat(entry.path().c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
            return true;
    }
    return false;
}

// Starts argv, kills it with SIGKILL once it is writing into `folder`, and waits for
// it; false when it finished before it could be caught.
bool killedWhileWriting(const std::vector<std::string> &argv, const fs::path &folder)
{
    std::vector<char *> args;
    args.reserve(argv.size() + 1);
    for (const auto &a : argv)
        args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0)
        return false;
    if (pid == 0) {
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    // No deadline: on a busy machine the tool may take long to start writing, and the
    // test's own time limit ends a tool that never does.
    int status = 0;
    for (;;) {
        if (isWritingInto(pid, folder)) {
            ::kill(pid, SIGKILL);
            break;
        }
        if (::waitpid(pid, &status, WNOHANG) == pid)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ::waitpid(pid, &status, 0);
    return WIFSIGNALED(status);
}

TEST(Output, KilledMidWriteLeavesOldResultIntact)
{
    TempDir work;
    const fs::path input = work / "big.pdf";
    writeBigPdf(input, 48u << 20);
    fs::create_directories(work / "out");
    writeBytes(work / "out" / "big.pdf", oldResult);

    ASSERT_TRUE(killedWhileWriting({startScript(), "--write-method=rewrite", "-f", input.string(),
                                    "-r", "all:90", "-o", (work / "out").string(), "rotate"},
                                   work / "out"))
        << "the tool finished before it could be caught writing";
    EXPECT_EQ(folderEntries(work / "out"), std::vector<std::string>{"big.pdf"});
    EXPECT_EQ(readBytes(work / "out" / "big.pdf"), oldResult);
}

// Runs argv where /proc is not mounted and, as root, as an unprivileged user (who
// cannot link an unnamed file by its descriptor); nullopt when this machine cannot
// make such a namespace.
std::optional<std::vector<std::string>> withoutProc(const std::vector<std::string> &argv)
{
    const std::string script =
        "mount -t tmpfs none /proc && test ! -e /proc/self && exec "
        + std::string(::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "")
        + "\"$@\"";
    std::vector<std::string> wrapped{"unshare", ::geteuid() == 0 ? "-m" : "-rm", "sh", "-c", script,
                                     "sh"};
    if (runProgram(wrapped + std::vector<std::string>{"true"}).exitCode != 0)
        return std::nullopt;
    wrapped.insert(wrapped.end(), argv.begin(), argv.end());
    return wrapped;
}

// Without /proc the finished unnamed file is linked by its descriptor where the kernel
// lets an unprivileged user do that, and copied into a named temporary at the very
// end where it does not: either way the result is right, and a kill while the tool
// is writing leaves nothing behind.
TEST(Output, WithoutProcTheResultIsRightAndAKillLeavesNothing)
{
    TempDir work;
    // Reachable by the unprivileged user: the tool, the inputs and the output folder.
    fs::create_directory(work / "java");
    for (const std::string name : {"run-console.bat", "pdfsam-console-2.3.1e.jar"})
        fs::copy_file(fs::path(startScript()).parent_path() / name, work / "java" / name);
    const std::string script = (work / "java" / "run-console.bat").string();
    fs::copy_file(corpusDir() / "to-rotate.pdf", work / "to-rotate.pdf");
    writeBigPdf(work / "big.pdf", 48u << 20);
    for (const auto &name : {"to-rotate.pdf", "big.pdf"})
        fs::permissions(work / name, fs::perms(0644));
    fs::create_directories(work / "out");
    fs::permissions(work / "out", fs::perms(0777));
    writeBytes(work / "out" / "big.pdf", oldResult);
    fs::permissions(work / "out" / "big.pdf", fs::perms(0666));

#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizers' own runtime cannot do without /proc";
#endif
    const auto rotated = withoutProc({script, "-f", (work / "to-rotate.pdf").string(), "-r",
                                      "all:90", "-o", (work / "out").string(), "rotate"});
    if (!rotated)
        GTEST_SKIP() << "cannot make a mount namespace without /proc here";
    const auto run = runProgram(*rotated);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto expected = pageRotations(corpusDir() / "to-rotate.pdf");
    ASSERT_TRUE(expected.has_value());
    EXPECT_EQ(pageRotations(work / "out" / "to-rotate.pdf", true), turned(*expected, 90));
    EXPECT_EQ(readBytes(work / "out" / "to-rotate.pdf")
                  .substr(0, fs::file_size(corpusDir() / "to-rotate.pdf")),
              readBytes(corpusDir() / "to-rotate.pdf"));

    for (const std::string method : {"rewrite", "incremental"}) {
        SCOPED_TRACE(method);
        const auto killed = withoutProc({script, "--write-method=" + method, "-f",
                                         (work / "big.pdf").string(), "-r", "all:90", "-o",
                                         (work / "out").string(), "rotate"});
        ASSERT_TRUE(killed.has_value());
        ASSERT_TRUE(killedWhileWriting(*killed, work / "out"))
            << "the tool finished before it could be caught";
        EXPECT_EQ(folderEntries(work / "out"),
                  (std::vector<std::string>{"big.pdf", "to-rotate.pdf"}));
        EXPECT_EQ(readBytes(work / "out" / "big.pdf"), oldResult);
    }
}

#endif

TEST(Output, HostileFileNamesAreRotatedVerbatim)
{
#ifdef _WIN32
    // Windows forbids \ / : * ? " < > | in names; cmd.exe, which runs the start
    // script, expands %NAME% even in quotes, so no name here has two percent signs.
    const std::vector<std::string> names{"two  spaces.pdf",
                                         "apostrophe'.pdf",
                                         "$HOME `id`.pdf",
                                         "ünïcødé 文字.pdf",
                                         "-r",
                                         "semi;colon&amp^caret.pdf",
                                         "bang!.pdf",
                                         "(paren) [bracket].pdf"};
#else
    const std::vector<std::string> names{"two  spaces.pdf",
                                         "quote\"and'apostrophe.pdf",
                                         "$HOME `id`.pdf",
                                         "*.pdf",
                                         "line\nbreak.pdf",
                                         "ünïcødé 文字.pdf",
                                         "-r",
                                         "back\\slash.pdf",
                                         "semi;colon&amp|pipe>.pdf"};
#endif
    for (const auto &name : names) {
        SCOPED_TRACE(name);
        TempDir work;
        const fs::path file = pathOf(name);
        fs::create_directories(work / "in");
        fs::create_directories(work / "out");
        fs::copy_file(corpusDir() / "to-rotate.pdf", work / "in" / file);
        // Neighbours that a glob or a split name would hit.
        for (const std::string neighbour : {"a.pdf", "two"}) {
            fs::copy_file(corpusDir() / "minimal.pdf", work / "in" / neighbour);
            fs::copy_file(corpusDir() / "minimal.pdf", work / "out" / neighbour);
        }
        const std::string before = readBytes(work / "in" / file);
        const auto rotations = pageRotations(work / "in" / file);
        ASSERT_TRUE(rotations.has_value());

        const auto run = runTool(utf8Of(work / "in" / file), "180", utf8Of(work / "out"));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(pageRotations(work / "out" / file, true), turned(*rotations, 180));
        EXPECT_EQ(readBytes(work / "in" / file), before);
        EXPECT_EQ(folderEntries(work / "out").size(), 3u);
        for (const std::string neighbour : {"a.pdf", "two"})
            EXPECT_EQ(readBytes(work / "out" / neighbour), readBytes(corpusDir() / "minimal.pdf"));
    }
}

} // namespace
} // namespace orbivane::console::testing
