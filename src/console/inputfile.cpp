// What InputFile does alike on every platform, on top of each seam's positioned read
// (readFully) and reader (readerFor).
#include "console/inputfile.h"

#include "console/cachedinput.h"

namespace orbivane::console {

std::size_t InputFile::readInto(std::uint64_t offset, char *buffer, std::size_t length) const
{
    return readFully(m_fd, buffer, length, offset);
}

std::string InputFile::readAt(std::uint64_t offset, std::size_t length) const
{
    std::string bytes(length, '\0');
    bytes.resize(readFully(m_fd, bytes.data(), length, offset));
    return bytes;
}

std::shared_ptr<InputSource> InputFile::reader(const std::string &description) const
{
    return readerFor(m_fd, description);
}

} // namespace orbivane::console
