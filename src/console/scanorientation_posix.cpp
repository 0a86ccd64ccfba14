#include "console/scanorientation.h"

#include <atomic>
#include <cerrno>
#include <memory>
#include <string>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <leptonica/allheaders.h>
#include <tesseract/baseapi.h>

extern char **environ;

namespace orbivane::console {
namespace {

// poppler's renderer, by its full path: nothing in the environment picks another.
constexpr const char *renderer = "/usr/bin/pdftocairo";
// Tesseract's own practice: a reading this sure is taken as it is.
constexpr float minimumConfidence = 14.0F;
// Scripts Tesseract knows less well (Cyrillic, Greek) come out sideways with 10 to 14.
// A reading from here up is taken only when a second one agrees: the picture turned
// as the first says must then read as upright, just as surely.
constexpr float secondOpinionConfidence = 9.0F;
constexpr const char *resolution = "200";
constexpr std::size_t workers = 2;
// A rendering larger than this is no page picture at 200 dpi (a poster, or damage).
constexpr std::size_t maximumPictureBytes = 64u << 20;

// Page `page` of the PDF on `fd` as a PNG picture, or "" when it cannot be rendered.
std::string rendered(int fd, std::size_t page)
{
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The input goes in as descriptor 3, read through /dev/fd/3: no name of the
    // user's file is ever interpreted by the renderer.
    posix_spawn_file_actions_adddup2(&actions, fd, 3);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const std::string number = std::to_string(page);
    const char *argv[] = {renderer,       "-png", "-gray",        "-r",          resolution,  "-f",
                          number.c_str(), "-l",   number.c_str(), "-singlefile", "/dev/fd/3", "-",
                          nullptr};
    pid_t child = -1;
    const int spawned = ::posix_spawn(&child, renderer, &actions, nullptr,
                                      const_cast<char **>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string picture;
    if (spawned == 0) {
        char buffer[1 << 16];
        while (true) {
            const ssize_t got = ::read(out[0], buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            picture.append(buffer, static_cast<std::size_t>(got));
            if (picture.size() > maximumPictureBytes) {
                ::kill(child, SIGKILL);
                picture.clear();
                break;
            }
        }
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            picture.clear();
    }
    ::close(out[0]);
    return picture;
}

class Reader
{
public:
    Reader()
    {
        m_ready = m_api.Init(nullptr, "osd") == 0;
        if (m_ready) {
            m_api.SetPageSegMode(tesseract::PSM_OSD_ONLY);
            // Tesseract's remarks ("Too few characters") are not the tool's to print:
            // its stderr carries one line per file.
            m_api.SetVariable("debug_file", "/dev/null");
        }
    }
    ~Reader() { m_api.End(); }

    std::optional<int> turn(int fd, std::size_t page)
    {
        if (!m_ready)
            return std::nullopt;
        const std::string picture = rendered(fd, page);
        if (picture.empty())
            return std::nullopt;
        Pix *pix = pixReadMem(reinterpret_cast<const l_uint8 *>(picture.data()), picture.size());
        if (!pix)
            return std::nullopt;
        const std::optional<Reading> first = read(pix);
        std::optional<int> turn;
        if (first && first->confidence >= minimumConfidence) {
            turn = first->turn;
        } else if (first && first->confidence >= secondOpinionConfidence) {
            // pixRotateOrth turns clockwise by quarter turns, as the answer is given.
            Pix *turned = pixRotateOrth(pix, first->turn / 90);
            const std::optional<Reading> second = turned ? read(turned) : std::nullopt;
            if (turned)
                pixDestroy(&turned);
            if (second && second->turn == 0 && second->confidence >= secondOpinionConfidence)
                turn = first->turn;
        }
        pixDestroy(&pix);
        return turn;
    }

private:
    struct Reading
    {
        int turn = 0; // clockwise, to set the picture upright
        float confidence = 0;
    };

    std::optional<Reading> read(Pix *pix)
    {
        m_api.SetImage(pix);
        int degrees = 0;
        float confidence = 0;
        const char *script = nullptr;
        float scriptConfidence = 0;
        const bool detected = m_api.DetectOrientationScript(&degrees, &confidence, &script,
                                                            &scriptConfidence);
        m_api.Clear();
        if (!detected || degrees % 90 != 0)
            return std::nullopt;
        // Tesseract names how far the picture is turned clockwise; turning it on by the
        // rest of a full turn sets it upright.
        return Reading{(360 - degrees % 360) % 360, confidence};
    }

    tesseract::TessBaseAPI m_api;
    bool m_ready = false;
};

} // namespace

std::vector<std::optional<int>> scanUprightTurns(int fd, const std::vector<std::size_t> &pages)
{
    std::vector<std::optional<int>> turns(pages.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        Reader reader;
        for (std::size_t i = next++; i < pages.size(); i = next++)
            turns[i] = reader.turn(fd, pages[i]);
    };
    std::vector<std::thread> helpers;
    for (std::size_t w = 1; w < workers && w < pages.size(); ++w)
        helpers.emplace_back(work);
    work();
    for (auto &helper : helpers)
        helper.join();
    return turns;
}

} // namespace orbivane::console
