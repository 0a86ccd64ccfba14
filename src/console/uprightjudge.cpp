// orbivane-judge: the console tool's OCR helper. It reads grey page pictures (see
// greypicture.h) from stdin, one after another, and answers each with one line on
// stdout: the clockwise turn (0, 90, 180 or 270) that sets the picture upright, "-"
// when Tesseract's orientation detection is not sure, or "few" when it finds too few
// characters of a readable size to try (a sharper picture may show more). It ends at
// the end of its input, or with exit status 2 at a picture it cannot read.
//
// It is a program of its own so that the tool loads Tesseract and Leptonica only when
// a page needs them, and so that their time and memory can be limited from outside.
//
// A reading at least as confident as Tesseract's own users take as sure (14) is taken
// as it is. Below that a reading needs a second one that agrees:
// - from 9 up (scripts Tesseract knows less well, such as Cyrillic and Greek, come out
//   sideways with 10 to 14), the picture turned as the first says reading as upright
//   just as surely;
// - from 5 up (small pages read closely, tables of figures), the picture at 70 % of its
//   size, whose letters Tesseract finds and weighs anew, reading the same way from 5 up.
// The picture turned by half a turn is no second opinion: Tesseract weighs the same
// letters in all four directions, and its readings of the two agree even where both
// are wrong. Below 5 readings are often wrong at every size (old prints at 72 dpi read
// upside down at 0.5 to 2.3), so nothing below is taken.
#include "console/greypicture.h"

#include <cstdio>
#include <optional>
#include <string>

#include <leptonica/allheaders.h>
#include <tesseract/baseapi.h>

namespace {

using orbivane::console::GreyPictureHeader;
using orbivane::console::HeaderState;

constexpr float minimumConfidence = 14.0F;
constexpr float secondOpinionConfidence = 9.0F;
constexpr float agreeingSizesConfidence = 5.0F;
constexpr float otherSize = 0.7F;

class Reader
{
public:
    Reader()
    {
        m_ready = m_api.Init(nullptr, "osd") == 0;
        if (m_ready) {
            m_api.SetPageSegMode(tesseract::PSM_OSD_ONLY);
            // Tesseract's remarks ("Too few characters") are nobody's to read.
            m_api.SetVariable("debug_file", "/dev/null");
        }
    }
    ~Reader() { m_api.End(); }
    Reader(const Reader &) = delete;
    Reader &operator=(const Reader &) = delete;

    bool ready() const { return m_ready; }

    // The answer line for `pix`.
    std::string answer(Pix *pix)
    {
        const std::optional<Reading> first = read(pix);
        if (!first)
            return hasSmallLetters(pix) ? "few" : "-";
        const std::optional<int> turn = upright(pix, *first);
        return turn ? std::to_string(*turn) : "-";
    }

private:
    struct Reading
    {
        int turn = 0; // clockwise, to set the picture upright
        float confidence = 0;
    };

    std::optional<int> upright(Pix *pix, const Reading &first)
    {
        if (first.confidence >= minimumConfidence)
            return first.turn;
        if (first.confidence < agreeingSizesConfidence)
            return std::nullopt;
        if (first.confidence >= secondOpinionConfidence && readsUprightTurned(pix, first))
            return first.turn;
        if (readsTheSameSmaller(pix, first))
            return first.turn;
        return std::nullopt;
    }

    bool readsUprightTurned(Pix *pix, const Reading &first)
    {
        // pixRotateOrth turns clockwise by quarter turns, as the answer is given.
        Pix *turned = pixRotateOrth(pix, first.turn / 90);
        const std::optional<Reading> second = turned ? read(turned) : std::nullopt;
        if (turned)
            pixDestroy(&turned);
        return second && second->turn == 0 && second->confidence >= secondOpinionConfidence;
    }

    bool readsTheSameSmaller(Pix *pix, const Reading &first)
    {
        Pix *smaller = pixScale(pix, otherSize, otherSize);
        const std::optional<Reading> second = smaller ? read(smaller) : std::nullopt;
        if (smaller)
            pixDestroy(&smaller);
        return second && second->turn == first.turn
               && second->confidence >= agreeingSizesConfidence;
    }

    // Whether `pix` shows enough marks of a letter's shape too small for Tesseract (it
    // takes none under 10 pixels high, and needs 25 at least) that a picture at twice
    // the resolution may be read. A blank page, a photograph or a few large letters
    // have none to show.
    static bool hasSmallLetters(Pix *pix)
    {
        Pix *ink = pixConvertTo1(pix, 128);
        BOXA *marks = ink ? pixConnCompBB(ink, 8) : nullptr;
        int small = 0;
        for (l_int32 i = 0; marks && i < boxaGetCount(marks); ++i) {
            l_int32 x = 0, y = 0, w = 0, h = 0;
            boxaGetBoxGeometry(marks, i, &x, &y, &w, &h);
            small += h >= 4 && h < 10 && w >= 1 && w <= 2 * h && h <= 2 * w;
        }
        boxaDestroy(&marks);
        pixDestroy(&ink);
        return small >= 25;
    }

    // Tesseract's reading of `pix`, or nullopt where it found too few characters.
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

enum class Next { picture, end, damaged };

// The next picture on stdin, whole (header and pixels), into `bytes`.
Next nextPicture(std::string &bytes)
{
    bytes.clear();
    GreyPictureHeader header;
    HeaderState state = HeaderState::incomplete;
    while (state == HeaderState::incomplete) {
        const int c = std::getchar();
        if (c == EOF)
            return bytes.empty() ? Next::end : Next::damaged;
        bytes.push_back(static_cast<char>(c));
        state = orbivane::console::readGreyPictureHeader(bytes, header);
    }
    if (state != HeaderState::complete)
        return Next::damaged;
    bytes.resize(header.headerBytes + header.pixels());
    const std::size_t wanted = header.pixels();
    if (std::fread(bytes.data() + header.headerBytes, 1, wanted, stdin) != wanted)
        return Next::damaged;
    return Next::picture;
}

} // namespace

int main()
{
    Reader reader;
    std::string bytes;
    while (true) {
        const Next next = nextPicture(bytes);
        if (next == Next::end)
            return 0;
        if (next == Next::damaged)
            return 2;
        std::string answer = "-";
        if (reader.ready()) {
            Pix *pix = pixReadMem(reinterpret_cast<const l_uint8 *>(bytes.data()), bytes.size());
            if (pix) {
                answer = reader.answer(pix);
                pixDestroy(&pix);
            }
        }
        std::printf("%s\n", answer.c_str());
        std::fflush(stdout);
    }
}
