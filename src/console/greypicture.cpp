#include "console/greypicture.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace orbivane::console {
namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

// Reads numbers of either byte order from a TIFF, every read checked against its end.
class TiffReader
{
public:
    explicit TiffReader(std::string_view bytes)
        : m_bytes(bytes)
    {
    }

    bool start()
    {
        if (m_bytes.size() < 8)
            return false;
        if (m_bytes.substr(0, 2) == "II")
            m_little = true;
        else if (m_bytes.substr(0, 2) != "MM")
            return false;
        return number(2, 2) == 42;
    }

    // The unsigned number of `size` bytes at `at`, or nullopt past the end.
    std::optional<std::uint32_t> number(std::uint64_t at, unsigned size) const
    {
        if (at > m_bytes.size() || size > m_bytes.size() - at)
            return std::nullopt;
        std::uint32_t value = 0;
        for (unsigned i = 0; i < size; ++i) {
            const auto byte = static_cast<unsigned char>(
                m_bytes[at + (m_little ? size - 1 - i : i)]);
            value = (value << 8) | byte;
        }
        return value;
    }

    // The values of the directory entry at `entry` (SHORT or LONG only), at most `most`.
    std::optional<std::vector<std::uint32_t>> values(std::uint64_t entry, std::uint32_t most) const
    {
        const auto type = number(entry + 2, 2);
        const auto count = number(entry + 4, 4);
        if (!type || !count || (*type != 3 && *type != 4) || *count == 0 || *count > most)
            return std::nullopt;
        const unsigned size = *type == 3 ? 2 : 4;
        std::uint64_t at = entry + 8;
        if (std::uint64_t(*count) * size > 4) {
            const auto offset = number(entry + 8, 4);
            if (!offset)
                return std::nullopt;
            at = *offset;
        }
        std::vector<std::uint32_t> found;
        for (std::uint32_t i = 0; i < *count; ++i) {
            const auto value = number(at + std::uint64_t(i) * size, size);
            if (!value)
                return std::nullopt;
            found.push_back(*value);
        }
        return found;
    }

private:
    std::string_view m_bytes;
    bool m_little = false;
};

} // namespace

std::string greyPictureFromTiff(std::string_view tiff)
{
    TiffReader reader(tiff);
    const auto directory = reader.start() ? reader.number(4, 4) : std::nullopt;
    const auto entries = directory ? reader.number(*directory, 2) : std::nullopt;
    if (!entries)
        return {};
    enum : std::uint32_t {
        width = 256,
        height = 257,
        bitsPerSample = 258,
        compression = 259,
        photometric = 262,
        stripOffsets = 273,
        samplesPerPixel = 277,
        rowsPerStrip = 278,
        stripByteCounts = 279
    };
    std::uint32_t w = 0, h = 0, bits = 0, packing = 0, samples = 1, rows = 0;
    std::optional<std::uint32_t> colours;
    std::vector<std::uint32_t> offsets, counts;
    for (std::uint32_t i = 0; i < *entries; ++i) {
        const std::uint64_t entry = std::uint64_t(*directory) + 2 + 12 * std::uint64_t(i);
        const auto tag = reader.number(entry, 2);
        if (!tag)
            return {};
        const bool strips = *tag == stripOffsets || *tag == stripByteCounts;
        if (!strips && *tag != width && *tag != height && *tag != bitsPerSample
            && *tag != compression && *tag != photometric && *tag != samplesPerPixel
            && *tag != rowsPerStrip)
            continue;
        const auto found = reader.values(entry, strips ? std::uint32_t(maximumPicturePixels) : 1);
        if (!found)
            return {};
        const std::uint32_t value = found->front();
        switch (*tag) {
        case width: w = value; break;
        case height: h = value; break;
        case bitsPerSample: bits = value; break;
        case compression: packing = value; break;
        case photometric: colours = value; break;
        case samplesPerPixel: samples = value; break;
        case rowsPerStrip: rows = value; break;
        case stripOffsets: offsets = *found; break;
        case stripByteCounts: counts = *found; break;
        default: break;
        }
    }
    // Uncompressed, one 8-bit sample per pixel, black or white as 0.
    if (w == 0 || h == 0 || w > maximumPicturePixels / h || bits != 8 || packing != 1
        || samples != 1 || !colours || *colours > 1 || offsets.empty()
        || offsets.size() != counts.size())
        return {};
    if (rows == 0 || rows > h)
        rows = h;
    const std::string header = "P5\n" + std::to_string(w) + ' ' + std::to_string(h) + "\n255\n";
    std::string picture = header;
    picture.reserve(header.size() + std::size_t(w) * h);
    std::uint32_t rowsLeft = h;
    for (std::size_t strip = 0; strip < offsets.size() && rowsLeft > 0; ++strip) {
        const std::uint64_t bytes = std::uint64_t(std::min(rows, rowsLeft)) * w;
        if (counts[strip] < bytes || offsets[strip] > tiff.size()
            || bytes > tiff.size() - offsets[strip])
            return {};
        picture.append(tiff.substr(offsets[strip], bytes));
        rowsLeft -= std::min(rows, rowsLeft);
    }
    if (rowsLeft != 0)
        return {};
    if (*colours == 0) // white is 0: turned into the usual grey, black as 0
        std::for_each(picture.begin() + static_cast<std::ptrdiff_t>(header.size()), picture.end(),
                      [](char &c) { c = static_cast<char>(255 - static_cast<unsigned char>(c)); });
    return picture;
}

HeaderState readGreyPictureHeader(std::string_view bytes, GreyPictureHeader &header)
{
    const bool more = bytes.size() < maximumHeaderBytes;
    if (bytes.size() < 2)
        return more ? HeaderState::incomplete : HeaderState::invalid;
    if (bytes[0] != 'P' || bytes[1] != '5')
        return HeaderState::invalid;
    // Width, height and the largest value, each a decimal number after white space;
    // one white space character ends the header.
    std::size_t at = 2;
    std::size_t numbers[3] = {};
    for (std::size_t &number : numbers) {
        const std::size_t spaceStart = at;
        while (at < bytes.size() && isSpace(bytes[at]))
            ++at;
        if (at == bytes.size())
            return more ? HeaderState::incomplete : HeaderState::invalid;
        if (at == spaceStart)
            return HeaderState::invalid;
        const std::size_t digitsStart = at;
        while (at < bytes.size() && bytes[at] >= '0' && bytes[at] <= '9') {
            if (at - digitsStart >= 9)
                return HeaderState::invalid;
            number = number * 10 + static_cast<std::size_t>(bytes[at] - '0');
            ++at;
        }
        if (at == bytes.size())
            return more ? HeaderState::incomplete : HeaderState::invalid;
        if (at == digitsStart)
            return HeaderState::invalid;
    }
    if (!isSpace(bytes[at]) || numbers[2] != 255 || numbers[0] == 0 || numbers[1] == 0
        || numbers[0] > maximumPicturePixels / numbers[1])
        return HeaderState::invalid;
    header.width = numbers[0];
    header.height = numbers[1];
    header.headerBytes = at + 1;
    return HeaderState::complete;
}

} // namespace orbivane::console
