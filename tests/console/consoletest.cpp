/*
 * Runs external programs (the start script, qpdf, pdfinfo, pdftoppm, mutool) as child processes,
 * with stdout and stderr captured in files and returned as text, and reads page rotations back
 * through libqpdf or those programs' output. On POSIX runProgram forks and execs, optionally
 * capping file size and dropping root. On Windows it builds a quoted command line for
 * CreateProcessW and, under wine, hands bare program names to the host's /bin/sh, which leaves the
 * exit status in a file. TempDir supplies the scratch folders used by runProgram, markedRotations
 * and renderPages and removes them on destruction. pdfOfObjects and writeBigPdf build fixture
 * files.
 */
#include "consoletest.h"

#include "support/testfiles.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>

#ifdef _WIN32
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFWriter.hh>

namespace orbivane::console::testing {

#ifdef _WIN32
namespace {

// The test listing is read by CMake's test discovery, which would take the CR of a
// text-mode line end as part of a name.
[[maybe_unused]] const int binaryStdout = ::_setmode(::_fileno(stdout), _O_BINARY);

// Two calls: the first, with no buffer, returns the needed length, and the second fills a string
// of exactly that size. The length is passed explicitly, so no terminating null is counted in the
// result.
std::wstring toWide(const std::string &text)
{
    const int n = ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                        nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), n);
    return wide;
}

// Same two-call pattern as toWide, in the other direction.
std::string fromWide(const std::wstring &text)
{
    const int n = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                        nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(n), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), n,
                          nullptr, nullptr);
    return narrow;
}

// Under wine the oracles (qpdf, pdfinfo, pdftoppm, mutool) are the host's own
// programs: a bare name is one of them, and wine translates between its paths and the
// host's.
using DosName = wchar_t *(__cdecl *)(const char *);
using UnixName = char *(__cdecl *)(const wchar_t *);

template<class Function, class Argument>
auto winePath(const char *name, Argument argument)
{
    // The function is looked up by name at run time. It exists only under wine, so on plain
    // Windows the lookup fails and the tests stop with a message.
    const auto function = reinterpret_cast<Function>(
        reinterpret_cast<void *>(::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), name)));
    if (!function)
        throw std::runtime_error("the oracle programs are the host's: run the tests under wine");
    auto *translated = function(argument);
    if (!translated)
        throw std::runtime_error(std::string(name) + " failed");
    // The result's character type follows Function: DosName yields a wide string and UnixName a
    // narrow one. The buffer is copied before it is freed on the process heap.
    std::basic_string<std::remove_pointer_t<decltype(translated)>> text(translated);
    ::HeapFree(::GetProcessHeap(), 0, translated);
    return text;
}

bool isHostTool(const std::string &program)
{
    // A name with no slash, backslash or dot is taken as a host tool, e.g. "qpdf" is, while
    // "cmd.exe" and any path are not.
    return program.find_first_of("/\\.") == std::string::npos;
}

// A Windows path ("C:\..." or "C:/...") as the host names it; anything else unchanged.
std::string hostPath(const std::string &argument)
{
    // Only drive-letter absolute paths are translated; "D:a.pdf", relative paths and options pass
    // unchanged.
    if (argument.size() < 3 || argument[1] != ':' || (argument[2] != '\\' && argument[2] != '/'))
        return argument;
    return winePath<UnixName>("wine_get_unix_file_name", toWide(argument).c_str());
}

// One argument quoted for CreateProcess by the C runtime's rules (backslashes double
// only before a quote), and for cmd.exe, which runs the start script: its special
// characters are plain inside quotes.
std::wstring quoted(const std::wstring &argument)
{
    // Arguments without special characters go unquoted. An empty argument is always quoted, so it
    // still reaches the child as one argument.
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"&|<>^();,=!") == std::wstring::npos)
        return argument;
    std::wstring text = L"\"";
    std::size_t backslashes = 0;
    // Backslashes are held back until the next character decides how many to emit. Trace for a\"b:
    // "a", then one backslash held, then the quote gets 2*1+1 = 3 backslashes before it, giving
    // "a\\\"b" in quotes.
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        text.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        text += c;
    }
    text.append(backslashes * 2, L'\\');
    return text + L"\"";
}

} // namespace
#endif

#ifdef _WIN32
ProgramRun runProgram(const std::vector<std::string> &argv, const RunLimits &limits)
{
    // File-size limits and other users are POSIX notions; the tests that need them
    // do not run on Windows.
    if (limits.fileSizeLimit >= 0 || limits.asNobody)
        throw std::logic_error("run limits are POSIX-only");
    // `scratch` holds the stdout, stderr and status files, and all are read before it is removed
    // at return.
    TempDir scratch;
    std::vector<std::string> args = argv;
    // at() throws on an empty argv instead of reading past the vector.
    const bool host = isHostTool(args.at(0));
    const fs::path status = scratch / "status";
    if (host) {
        // Wine starts a host program without a process to wait for or an exit code to
        // read, so a host shell runs it and leaves its exit status in a file.
        for (std::size_t i = 1; i < args.size(); ++i)
            args[i] = hostPath(args[i]);
        // The line becomes: sh -c script status program args... Inside the script $0 is the status
        // path and "$@" the program with its arguments. Writing to ".part" and then renaming means
        // the wait loop never reads a half-written status.
        args.insert(args.begin(), {fromWide(winePath<DosName>("wine_get_dos_file_name", "/bin/sh")),
                                   "-c", "\"$@\"; echo $? > \"$0.part\" && mv \"$0.part\" \"$0\"",
                                   hostPath(utf8Of(status))});
    }
    std::wstring commandLine;
    for (const auto &a : args)
        commandLine += (commandLine.empty() ? L"" : L" ") + quoted(toWide(a));

    // The handles are marked inheritable so the child can use them as its standard handles.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    const auto capture = [&](const char *name) {
        // CREATE_ALWAYS empties any old file. The sharing flags let the child write while this
        // process still holds the handle.
        return ::CreateFileW((scratch.path() / name).wstring().c_str(),
                             GENERIC_READ | GENERIC_WRITE,
                             FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherit,
                             CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    const HANDLE out = capture("out");
    const HANDLE err = capture("err");
    // Standard input is NUL, so a child that reads input gets end of file instead of waiting.
    const HANDLE in = ::CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    &inherit, OPEN_EXISTING, 0, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in;
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION process{};
    ProgramRun run;
    // Wine hands a host program the standard handles only without CREATE_NO_WINDOW.
    if (::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE,
                         host ? 0 : CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process)) {
        ::WaitForSingleObject(process.hProcess, INFINITE);
        DWORD code = 0;
        ::GetExitCodeProcess(process.hProcess, &code);
        run.exitCode = static_cast<int>(code);
        ::CloseHandle(process.hProcess);
        ::CloseHandle(process.hThread);
        if (host) {
            // The exit code of the started process is that of the wine launcher, so the real
            // status comes from the file. After ten minutes without it the result is -1.
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(10);
            while (!fs::exists(status) && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            run.exitCode = fs::exists(status) ? std::stoi(readBytes(status)) : -1;
        }
    } else {
        // 127 when the process cannot be started, as on POSIX when exec fails.
        run.exitCode = 127;
    }
    // These handles are closed before the files are read back.
    for (const HANDLE h : {in, out, err})
        ::CloseHandle(h);
    run.out = readBytes(scratch / "out");
    run.err = readBytes(scratch / "err");
    // cmd and the C runtime write text mode: lines end in CRLF.
    for (std::string *text : {&run.out, &run.err})
        text->erase(std::remove(text->begin(), text->end(), '\r'), text->end());
    return run;
}

#else
namespace {

std::string slurp(FILE *file)
{
    std::string text;
    // The child wrote through a duplicate of the same descriptor, which shares its file offset, so
    // reading must restart from the beginning.
    std::rewind(file);
    char buffer[4096];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
        text.append(buffer, got);
    return text;
}

} // namespace

ProgramRun runProgram(const std::vector<std::string> &argv, const RunLimits &limits)
{
    // tmpfile gives anonymous files, deleted by the fclose calls below.
    FILE *out = std::tmpfile();
    FILE *err = std::tmpfile();
    if (!out || !err)
        throw std::runtime_error("tmpfile failed");
    std::vector<char *> args;
    for (const auto &a : argv)
        args.push_back(const_cast<char *>(a.c_str()));
    args.push_back(nullptr);

    const pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0) {
        ::dup2(::fileno(out), 1);
        ::dup2(::fileno(err), 2);
        const int devnull = ::open("/dev/null", O_RDONLY);
        ::dup2(devnull, 0);
        // Soft and hard limits are both set, so the child cannot raise the cap again.
        if (limits.fileSizeLimit >= 0) {
            const rlimit limit{static_cast<rlim_t>(limits.fileSizeLimit),
                               static_cast<rlim_t>(limits.fileSizeLimit)};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (limits.asNobody && ::getuid() == 0) {
            // The group must change first, because once root is given up the process can no longer
            // change its group. Any failure exits 126, so the program never runs as root by
            // mistake.
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(126);
        }
        ::execvp(args[0], args.data());
        ::_exit(127);
    }
    int status = 0;
    // waitpid is retried until it reports the child.
    while (::waitpid(pid, &status, 0) < 0) {
    }
    ProgramRun run;
    // exitCode keeps its default -1 when a signal ended the child, and `signal` records which one.
    if (WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status))
        run.signal = WTERMSIG(status);
    run.out = slurp(out);
    run.err = slurp(err);
    std::fclose(out);
    std::fclose(err);
    return run;
}

#endif

long currentProcessId()
{
#ifdef _WIN32
    return static_cast<long>(::GetCurrentProcessId());
#else
    return static_cast<long>(::getpid());
#endif
}

// Starts a child that exits at once and waits for it, so the returned id belonged to a process
// that has ended. On POSIX it has also been reaped.
long endedProcessId()
{
#ifdef _WIN32
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::wstring command = L"cmd.exe /c exit 0";
    if (!::CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                          nullptr, nullptr, &startup, &process))
        throw std::runtime_error("cannot start cmd.exe");
    ::WaitForSingleObject(process.hProcess, INFINITE);
    ::CloseHandle(process.hProcess);
    ::CloseHandle(process.hThread);
    return static_cast<long>(process.dwProcessId);
#else
    const pid_t ended = ::fork();
    if (ended < 0)
        throw std::runtime_error("fork failed");
    if (ended == 0)
        ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    return static_cast<long>(ended);
#endif
}

std::string startScript()
{
    return std::string(ORBIVANE_PROGRAM_DIR) + "/java/run-console.bat";
}

ProgramRun runTool(const std::string &input, const std::string &rotation,
                   const std::string &outputFolder, const std::vector<std::string> &extra,
                   const RunLimits &limits)
{
    std::vector<std::string> argv{startScript()};
    argv.insert(argv.end(), extra.begin(), extra.end());
    // Resulting order: script, extra..., -f input -r all:<rotation> -o folder rotate. A rotation
    // of "90" becomes "all:90".
    for (const std::string &a : {std::string("-f"), input, std::string("-r"), "all:" + rotation,
                                 std::string("-o"), outputFolder, std::string("rotate")})
        argv.push_back(a);
    return runProgram(argv, limits);
}

fs::path pathOf(const std::string &utf8)
{
    // Going through u8string makes the bytes count as UTF-8 on every platform, not in the ANSI
    // code page.
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string utf8Of(const fs::path &path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

fs::path corpusDir()
{
    return ORBIVANE_CORPUS_DIR;
}

int lineCount(const std::string &text)
{
    const auto newlines = std::count(text.begin(), text.end(), '\n');
    // A last line without a newline still counts: "a\nb" gives 2, "a\n" gives 1, "" gives 0.
    return static_cast<int>(newlines) + (!text.empty() && text.back() != '\n' ? 1 : 0);
}

std::vector<int> turned(std::vector<int> rotations, int degrees)
{
    for (int &r : rotations)
        r = orbivane::testing::turnedRotation(r, degrees);
    return rotations;
}

std::optional<std::vector<int>> pageRotations(const fs::path &pdf, bool explicitOnly)
{
    try {
        QPDF doc;
        // Any exception from opening or walking the file becomes nullopt.
        doc.setSuppressWarnings(true);
        const std::string fileName = utf8Of(pdf);
        doc.processFile(fileName.c_str());
        std::vector<int> rotations;
        for (auto page : doc.getAllPages()) {
            if (explicitOnly) {
                auto rotate = page.getKey("/Rotate");
                rotations.push_back(rotate.isInteger() ? static_cast<int>(rotate.getIntValue())
                                                       : -1);
                continue;
            }
            long long value = 0;
            std::set<QPDFObjGen> seen;
            // The loop walks up /Parent until it finds an integer /Rotate, which is the inherited
            // value. `seen` stops a loop of indirect objects that would otherwise never end.
            for (auto node = page; node.isDictionary(); node = node.getKey("/Parent")) {
                if (node.isIndirect() && !seen.insert(node.getObjGen()).second)
                    break;
                if (node.getKey("/Rotate").isInteger()) {
                    value = node.getKey("/Rotate").getIntValue();
                    break;
                }
            }
            // Values that are not multiples of 90 count as 0. Others fold into 0..270, e.g. -90:
            // -90 % 360 = -90, +360 = 270, % 360 = 270, and 450 gives 90.
            value = value % 90 != 0 ? 0 : ((value % 360) + 360) % 360;
            rotations.push_back(static_cast<int>(value));
        }
        return rotations;
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

std::optional<std::vector<int>> popplerRotations(const fs::path &pdf)
{
    // The page range from 1 to a very large number makes pdfinfo report every page, not only the
    // first.
    const auto run = runProgram({"pdfinfo", "-f", "1", "-l", "1000000", pdf.string()});
    if (run.exitCode != 0)
        return std::nullopt;
    return orbivane::testing::rotationsInPdfinfoReport(run.out);
}

bool mupdfReads(const fs::path &pdf)
{
    const auto run = runProgram({"mutool", "pages", pdf.string()});
    return run.exitCode == 0 && run.err.find("error") == std::string::npos;
}

// Fills the rectangle from (0,50) to (100,100), which is the top-left quarter of a 200 by 100 page
// in PDF coordinates.
const char *const markedPageContent = "0 0 0 rg 0 50 100 50 re f";

namespace {

// The rotation a rendered page shows its top-left mark with: clockwise turns carry
// the top-left corner to the top right, bottom right and bottom left.
std::optional<int> markRotation(const std::string &pgm)
{
    std::istringstream header(pgm);
    std::string magic;
    int width = 0, height = 0, maxValue = 0;
    // The PGM header holds the magic, width, height and maximum value. The pixels are read as one
    // byte each.
    header >> magic >> width >> height >> maxValue;
    if (magic != "P5" || width <= 0 || height <= 0)
        return std::nullopt;
    // After the maximum value, the stream stands on the single whitespace byte before the pixels,
    // and +1 skips it.
    const std::size_t start = static_cast<std::size_t>(header.tellg()) + 1;
    double sumX = 0, sumY = 0, dark = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t at = start + static_cast<std::size_t>(y * width + x);
            // Pixels darker than 128 count as the mark. The size check guards against a short
            // file.
            if (at < pgm.size() && static_cast<unsigned char>(pgm[at]) < 128)
                sumX += x, sumY += y, ++dark;
        }
    if (dark == 0)
        return std::nullopt;
    const bool left = sumX / dark < width / 2.0;
    const bool top = sumY / dark < height / 2.0;
    // The quadrant of the dark centroid gives the angle. For example a mark found top right means
    // a 90-degree turn.
    return top ? (left ? 0 : 90) : (left ? 270 : 180);
}

} // namespace

std::optional<std::vector<int>> markedRotations(const fs::path &pdf, Renderer renderer)
{
    TempDir images;
    // Both renderers draw grayscale PGM files at 18 dpi, low enough to stay fast while still
    // showing where the mark is.
    const auto run = renderer == Renderer::poppler
                         ? runProgram({"pdftoppm", "-gray", "-r", "18", pdf.string(),
                                       (images / "p").string()})
                         : runProgram({"mutool", "draw", "-q", "-r", "18", "-o",
                                       (images / "p%d.pgm").string(), pdf.string()});
    if (run.exitCode != 0)
        return std::nullopt;
    std::vector<std::string> names = folderEntries(images.path());
    // mutool numbers without padding: p1, p2, ..., p10.
    std::sort(names.begin(), names.end(), [](const std::string &a, const std::string &b) {
        // Sorting by length first puts p2 before p10, which a plain text sort would not.
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    });
    std::vector<int> rotations;
    for (const auto &name : names) {
        const auto rotation = markRotation(readBytes(images / name));
        // One page without a readable mark makes the whole result nullopt.
        if (!rotation)
            return std::nullopt;
        rotations.push_back(*rotation);
    }
    return rotations;
}

std::string pdfOfObjects(const std::vector<std::string> &objects)
{
    std::string pdf = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // Each object's byte offset is recorded before it is written, and objects are numbered
        // i+1.
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = pdf.size();
    // The subsection starts at object 0, the free entry, so it counts one more than `objects`.
    // Each entry is a 10-digit offset, a 5-digit generation and a flag, ending in CR LF, for 20
    // bytes each.
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f\r\n";
    for (std::size_t offset : offsets) {
        char entry[32];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n\r\n", offset);
        pdf += entry;
    }
    // For 2 objects: "xref 0 3" and /Size 3. startxref gives the byte offset of the "xref"
    // keyword.
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1)
           + " /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

std::optional<std::vector<std::string>> renderPages(const fs::path &pdf)
{
    TempDir images;
    // pdftoppm writes one gray image per page at 9 dpi. They are read back in file-name order.
    const auto run = runProgram(
        {"pdftoppm", "-r", "9", "-gray", pdf.string(), (images / "p").string()});
    if (run.exitCode != 0)
        return std::nullopt;
    std::vector<std::string> pages;
    for (const auto &name : folderEntries(images.path()))
        pages.push_back(readBytes(images / name));
    return pages;
}

std::vector<std::string> folderEntries(const fs::path &folder)
{
    std::vector<std::string> names;
    for (const auto &entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TempDir::TempDir()
{
#ifdef _WIN32
    std::random_device random;
    // Random names are tried until create_directory makes a new folder. An attempt that fails
    // after attempt 100 throws.
    for (int attempt = 0; m_path.empty(); ++attempt) {
        const fs::path candidate = fs::temp_directory_path()
                                   / ("orbivane-console-" + std::to_string(random()));
        if (fs::create_directory(candidate))
            m_path = candidate;
        else if (attempt > 100)
            throw std::runtime_error("cannot make a temporary folder");
    }
#else
    // mkdtemp replaces the X's in place and creates the folder, which then becomes reachable for
    // other users with 0755.
    std::string pattern = (fs::temp_directory_path() / "orbivane-console-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
#endif
    // Reachable by an unprivileged user, for the tests that drop root.
    fs::permissions(m_path, fs::perms(0755));
}

TempDir::~TempDir()
{
    std::error_code ignored;
    // Owner access is added back to the folder and every subfolder first, so remove_all can delete
    // what a test made unreadable. All errors are ignored, so the destructor never throws.
    fs::permissions(m_path, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (const auto &entry : fs::recursive_directory_iterator(m_path, ignored))
        if (entry.is_directory(ignored))
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(m_path, ignored);
}

void writeBigPdf(const fs::path &path, std::size_t streamBytes)
{
    QPDF pdf;
    pdf.emptyPDF();
    std::string data(streamBytes, '\0');
    // A fixed seed gives the same bytes on every run. Filling 8 bytes at a time leaves up to 7
    // trailing zero bytes when the size is not a multiple of 8.
    std::mt19937_64 random(42);
    for (std::size_t i = 0; i + 8 <= data.size(); i += 8) {
        const auto value = random();
        std::memcpy(data.data() + i, &value, 8);
    }
    const long long width = 1000;
    auto image = QPDFObjectHandle::newStream(&pdf, data);
    // The width is fixed at 1000, so the height is the size divided by 1000, e.g. 5,000,000 bytes
    // gives height 5000.
    image.replaceDict(QPDFObjectHandle::parse(
        "<< /Type /XObject /Subtype /Image /ColorSpace /DeviceGray "
        "/BitsPerComponent 8 /Width 1000 /Height "
        + std::to_string(static_cast<long long>(streamBytes) / width) + " >>"));
    // Draws the image scaled to 100 by 100 at the page's origin.
    auto contents = QPDFObjectHandle::newStream(&pdf, "q 100 0 0 100 0 0 cm /Im1 Do Q\n");
    auto page = pdf.makeIndirectObject(
        QPDFObjectHandle::parse("<< /Type /Page /MediaBox [0 0 200 200] >>"));
    auto resources = QPDFObjectHandle::newDictionary();
    auto xobjects = QPDFObjectHandle::newDictionary();
    xobjects.replaceKey("/Im1", image);
    resources.replaceKey("/XObject", xobjects);
    page.replaceKey("/Resources", resources);
    page.replaceKey("/Contents", contents);
    pdf.addPage(page, false);
    // QPDFWriter keeps the name it is given: it must outlive the writer.
    const std::string fileName = utf8Of(path);
    QPDFWriter writer(pdf, fileName.c_str());
    // Streams are written without compression, so the file holds all `streamBytes` bytes.
    writer.setCompressStreams(false);
    writer.write();
}

} // namespace orbivane::console::testing
