/*
 * Reads a binary grey picture header from the start of a byte buffer and returns complete,
 * incomplete or invalid. Only on complete does it set the width, the height and the offset where
 * the pixels begin.
 */
#include "console/greypicture.h"

namespace orbivane::console {
namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

} // namespace

HeaderState readGreyPictureHeader(std::string_view bytes, GreyPictureHeader &header)
{
    // A buffer shorter than maximumHeaderBytes may still grow into a header, so running out there
    // means incomplete; at or past that length it means invalid.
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
        // Each number must follow at least one white space character, so "P510" is refused.
        if (at == spaceStart)
            return HeaderState::invalid;
        const std::size_t digitsStart = at;
        while (at < bytes.size() && bytes[at] >= '0' && bytes[at] <= '9') {
            // Nine digits at most keep each number below 10^9, so it cannot overflow.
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
    // Dividing instead of multiplying keeps width times height from overflowing: 8192 by 8192 is
    // exactly maximumPicturePixels and passes.
    if (!isSpace(bytes[at]) || numbers[2] != 255 || numbers[0] == 0 || numbers[1] == 0
        || numbers[0] > maximumPicturePixels / numbers[1])
        return HeaderState::invalid;
    header.width = numbers[0];
    header.height = numbers[1];
    // The one ending white space is counted, so "P5 2 3 255\n" gives 11.
    header.headerBytes = at + 1;
    return HeaderState::complete;
}

} // namespace orbivane::console
