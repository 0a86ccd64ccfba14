#include "console/scanorientation.h"

#include "console/greypicture.h"
#include "console/limitedchild.h"
#include "console/scanresolution.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <thread>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

extern char **environ;

namespace orbivane::console {
namespace {

using Clock = std::chrono::steady_clock;

// poppler's renderer, by its full path: nothing in the environment picks another. Its
// Splash backend writes the grey picture as a binary PGM, the form the OCR helper
// reads: nothing is compressed, encoded or converted on the way.
constexpr const char *renderer = "/usr/bin/pdftoppm";
constexpr const char *judgeName = "orbivane-judge";
// Address space for each renderer and each helper. Rendering a letter page at 200 dpi
// maps about 100 MB and the helper about 200 MB; a page that needs ten times that
// is no page to judge.
constexpr std::size_t rendererAddressSpace = std::size_t(1) << 30;
#if defined(__SANITIZE_ADDRESS__)
// A sanitized helper reserves terabytes of shadow memory up front and could not start
// under any limit; the sanitized build is for tests, never shipped.
constexpr std::size_t judgeAddressSpace = 0;
#else
constexpr std::size_t judgeAddressSpace = std::size_t(1) << 30;
#endif
// Processor time for rendering one page, and again for reading it: each takes a few
// tenths of a second for a page of the usual size; a page with more pixels gets more,
// up to twice as much. Processor time, so that a busy machine does not make the limit
// tighter; waiting is ended at a multiple of it all the same, for a child that hangs.
constexpr std::chrono::milliseconds baseTime{5000};
constexpr std::chrono::milliseconds timeForMostPixels{5000};
constexpr int wallTimeFactor = 4;

std::chrono::milliseconds timeLimitFor(const ScanPage &page, double dpi)
{
    return baseTime
           + std::chrono::duration_cast<std::chrono::milliseconds>(
               timeForMostPixels
               * (scanPicturePixels(page, dpi) / static_cast<double>(maximumPicturePixels)));
}

std::vector<std::string> currentEnvironment()
{
    std::vector<std::string> variables;
    for (char **variable = environ; variable && *variable; ++variable)
        variables.emplace_back(*variable);
    return variables;
}

// Page `page` of the PDF on `fd` as a grey picture, or "" when it cannot be rendered
// within the limits.
std::string rendered(int fd, const ScanPage &page, double dpi, std::chrono::milliseconds limit)
{
    const Deadline deadline = Clock::now() + limit * wallTimeFactor;
    char dpiText[16];
    std::snprintf(dpiText, sizeof dpiText, "%g", dpi);
    const std::string number = std::to_string(page.number);
    // The picture is written into a file in memory that may grow no larger than a
    // picture may be.
    const std::size_t mostBytes = maximumPicturePixels + maximumHeaderBytes;
    const int file = ::memfd_create("orbivane-page", MFD_CLOEXEC);
    if (file < 0)
        return {};
    struct ClosesFile
    {
        int fd;
        ~ClosesFile() { ::close(fd); }
    } closesFile{file};
    std::optional<LimitedChild> child = LimitedChild::start(
        {{renderer, "-gray", "-r", dpiText, "-f", number, "-l", number, "-singlefile", "/dev/fd/3"},
         currentEnvironment(),
         fd,
         rendererAddressSpace,
         file,
         mostBytes});
    if (!child)
        return {};
    child->allowProcessorTime(limit);
    if (!child->finishedCleanly(deadline))
        return {};
    struct stat status;
    if (::fstat(file, &status) != 0 || status.st_size <= 0
        || static_cast<std::uint64_t>(status.st_size) > mostBytes)
        return {};
    std::string picture(static_cast<std::size_t>(status.st_size), '\0');
    if (::pread(file, picture.data(), picture.size(), 0) != static_cast<ssize_t>(picture.size()))
        return {};
    GreyPictureHeader header;
    if (readGreyPictureHeader(picture, header) != HeaderState::complete
        || header.headerBytes + header.pixels() != picture.size())
        return {};
    return picture;
}

// What the OCR helper says of a picture.
struct Verdict
{
    std::optional<int> turn; // the clockwise turn that sets it upright, when sure
    bool tooFewCharacters = false; // too little text of a readable size to judge
};

// One worker's OCR helper, started with its first picture and kept for the next.
class Judge
{
public:
    explicit Judge(std::string path)
        : m_path(std::move(path))
    {
    }
    Judge(const Judge &) = delete;
    Judge &operator=(const Judge &) = delete;
    ~Judge()
    {
        if (m_helper)
            m_helper->finishedCleanly(Clock::now() + std::chrono::seconds(1));
    }

    Verdict judged(const std::string &picture, std::chrono::milliseconds limit)
    {
        const Deadline deadline = Clock::now() + limit * wallTimeFactor;
        if (!m_helper) {
            std::vector<std::string> environment = currentEnvironment();
            // The pages are spread over the cores already; Tesseract's own threads
            // would only compete with the other workers.
            environment.erase(std::remove_if(environment.begin(), environment.end(),
                                             [](const std::string &variable) {
                                                 return variable.rfind("OMP_THREAD_LIMIT=", 0) == 0;
                                             }),
                              environment.end());
            environment.emplace_back("OMP_THREAD_LIMIT=1");
            m_helper = LimitedChild::start({{m_path}, environment, -1, judgeAddressSpace});
            if (!m_helper)
                return {};
        }
        m_helper->allowProcessorTime(limit);
        std::string answer;
        if (!m_helper->write(picture.data(), picture.size(), deadline)
            || !m_helper->readLine(answer, 16, deadline)) {
            // Over the limits, or ended: the next page gets a fresh helper.
            m_helper.reset();
            return {};
        }
        for (int turn : {0, 90, 180, 270})
            if (answer == std::to_string(turn))
                return {turn};
        if (answer == "few")
            return {std::nullopt, true};
        if (answer != "-")
            m_helper.reset();
        return {};
    }

private:
    std::string m_path;
    std::optional<LimitedChild> m_helper;
};

std::string judgeBesideProgram()
{
    std::string self(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/exe", self.data(), self.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= self.size())
        return judgeName;
    self.resize(static_cast<std::size_t>(length));
    return self.substr(0, self.rfind('/') + 1) + judgeName;
}

} // namespace

std::vector<std::optional<int>> scanUprightTurns(int fd, const std::vector<ScanPage> &pages,
                                                 const ScanOptions &options)
{
    std::vector<std::optional<int>> turns(pages.size());
    if (pages.empty())
        return turns;
    const std::string judgePath = options.judge.empty() ? judgeBesideProgram() : options.judge;
    std::size_t workers = options.workers != 0 ? options.workers
                                               : std::max(1u, std::thread::hardware_concurrency());
    workers = std::min(workers, pages.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        Judge judge(judgePath);
        for (std::size_t i = next++; i < pages.size(); i = next++) {
            const ScanPage &page = pages[i];
            const auto judgedAt = [&](double dpi) -> Verdict {
                const std::chrono::milliseconds limit = timeLimitFor(page, dpi);
                const std::string picture = rendered(fd, page, dpi, limit);
                return picture.empty() ? Verdict{} : judge.judged(picture, limit);
            };
            const double first = firstScanResolution(page);
            Verdict verdict = judgedAt(first);
            // One sharper picture at most: where that has too few letters, so has the page.
            if (verdict.tooFewCharacters) {
                if (const std::optional<double> closer = closerScanResolution(page, first))
                    verdict = judgedAt(*closer);
            }
            turns[i] = verdict.turn;
        }
    };
    std::vector<std::thread> helpers;
    for (std::size_t w = 1; w < workers; ++w)
        helpers.emplace_back(work);
    work();
    for (auto &helper : helpers)
        helper.join();
    return turns;
}

const char *scanReadingUnavailable()
{
    return "";
}

} // namespace orbivane::console
