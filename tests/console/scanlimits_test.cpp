// Judging a scan is bounded: a page that would keep the renderer busy for ever, one
// that needs gigabytes to render and one the size of a wall each end within the page's
// limits, count as not judged, and leave no process behind, also when the tool itself
// is killed in the middle.
#include "consoletest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include <dirent.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

extern char **environ;

namespace orbivane::console::testing {
namespace {

using Clock = std::chrono::steady_clock;

// One page per entry: its media box and content, and the objects it uses after the
// page and content objects (numbered from `first`).
struct HostilePage
{
    std::string mediaBox;
    std::string resources;
    std::string content;
    std::vector<std::string> extra; // further objects, numbered on from the content
};

std::string stream(const std::string &dictionary, const std::string &data)
{
    return "<< " + dictionary + " /Length " + std::to_string(data.size()) + " >>\nstream\n" + data
           + "\nendstream";
}

// Form XObjects 30 deep, each drawing the next twice: 2^30 drawings of the innermost.
HostilePage nestedForms(std::size_t first)
{
    HostilePage page{"[0 0 612 792]", "", "q /F0 Do Q", {}};
    page.resources = "/XObject << /F0 " + std::to_string(first) + " 0 R >>";
    constexpr int depth = 30;
    for (int level = 0; level < depth; ++level) {
        const std::size_t next = first + static_cast<std::size_t>(level) + 1;
        const std::string body = level + 1 < depth ? "q 0.9 0 0 0.9 5 5 cm /N Do Q q /N Do Q"
                                                   : "0 0 m 600 780 l S";
        const std::string resources = level + 1 < depth ? " /Resources << /XObject << /N "
                                                              + std::to_string(next) + " 0 R >> >>"
                                                        : "";
        page.extra.push_back(
            stream("/Type /XObject /Subtype /Form /BBox [0 0 612 792]" + resources, body));
    }
    return page;
}

// 900 million zero bytes, deflated: every block after the first compresses to the same
// bytes once the compressor is reset by a full flush, so the stream is put together
// from two compressed blocks instead of compressing it all.
std::string deflatedZeros(std::size_t blocks, std::size_t blockSize)
{
    z_stream z{};
    if (deflateInit(&z, 9) != Z_OK)
        throw std::runtime_error("deflateInit");
    const std::string zeros(blockSize, '\0');
    std::string piece[2];
    for (std::string &out : piece) {
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(zeros.data()));
        z.avail_in = static_cast<uInt>(zeros.size());
        std::string buffer(blockSize / 16 + 1024, '\0');
        z.next_out = reinterpret_cast<Bytef *>(buffer.data());
        z.avail_out = static_cast<uInt>(buffer.size());
        if (deflate(&z, Z_FULL_FLUSH) != Z_OK || z.avail_in != 0)
            throw std::runtime_error("deflate");
        out = buffer.substr(0, buffer.size() - z.avail_out);
    }
    deflateEnd(&z);
    std::string data = piece[0];
    for (std::size_t i = 1; i < blocks; ++i)
        data += piece[1];
    // The last, empty block; then the Adler-32 of the zeros, big-endian.
    data += std::string("\x03\x00", 2);
    const unsigned long total = static_cast<unsigned long>(blocks * blockSize % 65521);
    const unsigned long adler = (total << 16) | 1;
    for (int shift = 24; shift >= 0; shift -= 8)
        data += static_cast<char>((adler >> shift) & 0xff);
    return data;
}

// A 30000 x 30000 grey image of a few kilobytes: Flate twice over.
HostilePage hugeImage(std::size_t first)
{
    const std::string once = deflatedZeros(300, 3'000'000);
    std::string twice(compressBound(static_cast<uLong>(once.size())), '\0');
    uLongf size = static_cast<uLongf>(twice.size());
    if (compress2(reinterpret_cast<Bytef *>(twice.data()), &size,
                  reinterpret_cast<const Bytef *>(once.data()), static_cast<uLong>(once.size()), 9)
        != Z_OK)
        throw std::runtime_error("compress2");
    twice.resize(size);
    return {"[0 0 612 792]",
            "/XObject << /Im " + std::to_string(first) + " 0 R >>",
            "q 612 0 0 792 0 0 cm /Im Do Q",
            {stream("/Type /XObject /Subtype /Image /Width 30000 /Height 30000 /ColorSpace "
                    "/DeviceGray /BitsPerComponent 8 /Filter [/FlateDecode /FlateDecode]",
                    twice)}};
}

// A page 150 inches square with a little drawing on it.
HostilePage wallSizedPage(std::size_t)
{
    return {"[0 0 10800 10800]", "", "0 0 m 10800 10800 l S", {}};
}

fs::path hostilePdf(const fs::path &folder, const std::vector<HostilePage (*)(std::size_t)> &makers)
{
    std::vector<std::string> objects{"<< /Type /Catalog /Pages 2 0 R >>", ""};
    std::string kids;
    for (auto make : makers) {
        const std::size_t page = objects.size() + 1;
        const HostilePage made = make(page + 2);
        kids += std::to_string(page) + " 0 R ";
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox " + made.mediaBox
                          + " /Resources << " + made.resources + " >> /Contents "
                          + std::to_string(page + 1) + " 0 R >>");
        objects.push_back(stream("", made.content));
        objects.insert(objects.end(), made.extra.begin(), made.extra.end());
    }
    objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(makers.size())
                 + " >>";
    writeBytes(folder / "hostile.pdf", pdfOfObjects(objects));
    return folder / "hostile.pdf";
}

// Processes whose environment carries `mark`: the tool and whatever it started.
std::vector<int> markedProcesses(const std::string &mark)
{
    std::vector<int> found;
    DIR *proc = ::opendir("/proc");
    if (!proc)
        return found;
    while (dirent *entry = ::readdir(proc)) {
        const int pid = std::atoi(entry->d_name);
        if (pid <= 0 || pid == ::getpid())
            continue;
        std::string environment;
        try {
            environment = readBytes(fs::path("/proc") / entry->d_name / "environ");
        } catch (const std::exception &) {
            continue;
        }
        if (environment.find(mark + '\0') != std::string::npos)
            found.push_back(pid);
    }
    ::closedir(proc);
    return found;
}

// How long a wait for other processes may take before it counts as failed: generous,
// since a machine busy with other work (a build, a wine session) delays them; each
// wait ends as soon as what it waits for happens.
constexpr std::chrono::seconds kPatience{60};

// Processor time of the ended children this process has waited for, and of the
// children they waited for, in seconds.
double childProcessorSeconds()
{
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Waits up to `patience` for no process to carry `mark`.
bool noneLeft(const std::string &mark, std::chrono::seconds patience)
{
    const auto end = Clock::now() + patience;
    while (!markedProcesses(mark).empty()) {
        if (Clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

// Puts a variable into the environment the tool inherits, for as long as it lives.
class MarkedEnvironment
{
public:
    MarkedEnvironment()
        : m_value("run-" + std::to_string(::getpid()) + "-"
                  + std::to_string(Clock::now().time_since_epoch().count()))
    {
        ::setenv("ORBIVANE_TEST_MARK", m_value.c_str(), 1);
    }
    ~MarkedEnvironment() { ::unsetenv("ORBIVANE_TEST_MARK"); }
    MarkedEnvironment(const MarkedEnvironment &) = delete;
    MarkedEnvironment &operator=(const MarkedEnvironment &) = delete;
    std::string mark() const { return "ORBIVANE_TEST_MARK=" + m_value; }

private:
    std::string m_value;
};

TEST(ScanLimits, HostilePagesEndWithinTheirLimitsAsNotJudged)
{
    TempDir work;
    const fs::path pdf = hostilePdf(work.path(), {nestedForms, hugeImage, wallSizedPage});
    ASSERT_LT(fs::file_size(pdf), 64u * 1024) << "the fixture is small; rendering it is not";
    fs::create_directory(work / "out");

    const MarkedEnvironment marked;
    const double before = childProcessorSeconds();
    const auto run = runProgram({startScript(), "-f", pdf.string(), "-r", "all:upright", "-o",
                                 (work / "out").string(), "rotate"});
    const double seconds = childProcessorSeconds() - before;
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find(": 0 pages turned, 3 pages could not be judged (pages 1-3)\n"),
              std::string::npos)
        << run.err;
    // Each page's limits are seconds of processor time (rendering and reading 10 s
    // each at most, for the largest picture); unbounded, the first page alone runs for
    // minutes. Processor time, not the clock: a busy machine stretches only the latter.
    EXPECT_LT(seconds, 90);
    EXPECT_TRUE(noneLeft(marked.mark(), kPatience));
    EXPECT_EQ(pageRotations(work / "out" / "hostile.pdf", true), std::vector<int>(3, -1));
}

TEST(ScanLimits, AKilledToolLeavesNoRendererBehind)
{
    TempDir work;
    const fs::path pdf = hostilePdf(work.path(), {nestedForms});
    fs::create_directory(work / "out");
    const MarkedEnvironment marked;

    const std::string script = startScript();
    const std::string in = pdf.string(), out = (work / "out").string();
    const char *argv[] = {script.c_str(), "-f",        in.c_str(), "-r",   "all:upright",
                          "-o",           out.c_str(), "rotate",   nullptr};
    pid_t tool = -1;
    ASSERT_EQ(
        ::posix_spawn(&tool, script.c_str(), nullptr, nullptr, const_cast<char **>(argv), environ),
        0);
    // Until the renderer is at work beside the tool.
    const auto end = Clock::now() + kPatience;
    while (markedProcesses(marked.mark()).size() < 2 && Clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_GE(markedProcesses(marked.mark()).size(), 2u);
    ::kill(tool, SIGKILL);
    int status = 0;
    ::waitpid(tool, &status, 0);
    EXPECT_TRUE(noneLeft(marked.mark(), kPatience));
}

} // namespace
} // namespace orbivane::console::testing
