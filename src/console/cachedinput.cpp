// The block-cached reader shared by both input-file seams; the seams supply the
// positioned read and the close.
#include "console/cachedinput.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace orbivane::console {
namespace {

// qpdf's parser seeks back and forth over short distances and reads a few bytes at a
// time; one cached block answers nearly all of that without a system call.
class CachedInputSource final : public InputSource
{
public:
    CachedInputSource(int fd, std::uint64_t size, std::string description)
        : m_fd(fd)
        , m_name(std::move(description))
        , m_size(static_cast<qpdf_offset_t>(size))
    {
    }
    ~CachedInputSource() override { closeDescriptor(m_fd); }

    qpdf_offset_t findAndSkipNextEOL() override
    {
        // Same contract as qpdf's own sources: return the EOL's offset and stand
        // after the whole run of CR/LF characters that follows it.
        char c = 0;
        while (m_offset < m_size) {
            if (!byteAt(m_offset, c))
                break;
            if (c == '\r' || c == '\n') {
                const qpdf_offset_t eol = m_offset;
                ++m_offset;
                while (m_offset < m_size && byteAt(m_offset, c) && (c == '\r' || c == '\n'))
                    ++m_offset;
                return eol;
            }
            ++m_offset;
        }
        m_offset = m_size;
        last_offset = m_size;
        return m_size;
    }

    std::string const &getName() const override { return m_name; }
    qpdf_offset_t tell() override { return m_offset; }

    void seek(qpdf_offset_t offset, int whence) override
    {
        qpdf_offset_t target = offset;
        if (whence == SEEK_CUR)
            target = m_offset + offset;
        else if (whence == SEEK_END)
            target = m_size + offset;
        if (target < 0)
            throw std::runtime_error(m_name + ": seek before the start of the file");
        m_offset = target;
    }

    void rewind() override { m_offset = 0; }

    size_t read(char *buffer, size_t length) override
    {
        last_offset = m_offset;
        if (m_offset >= m_size || length == 0)
            return 0;
        length = static_cast<size_t>(
            std::min<qpdf_offset_t>(static_cast<qpdf_offset_t>(length), m_size - m_offset));
        std::size_t done = 0;
        if (length >= blockSize) {
            done = readFully(m_fd, buffer, length, static_cast<std::uint64_t>(m_offset));
        } else {
            while (done < length) {
                if (!load(m_offset + static_cast<qpdf_offset_t>(done)))
                    break;
                const auto inBlock = static_cast<std::size_t>(
                    m_offset + static_cast<qpdf_offset_t>(done) - m_blockStart);
                const std::size_t take = std::min(length - done, m_block.size() - inBlock);
                std::memcpy(buffer + done, m_block.data() + inBlock, take);
                done += take;
            }
        }
        m_offset += static_cast<qpdf_offset_t>(done);
        return done;
    }

    void unreadCh(char) override
    {
        if (m_offset > 0)
            --m_offset;
    }

private:
    // 16 KiB answers the parser as well as larger blocks and keeps the peak memory at
    // that of qpdf reading the same file.
    static constexpr std::size_t blockSize = 16 * 1024;

    // Makes the cached block hold `offset`; false at the end of the file.
    bool load(qpdf_offset_t offset)
    {
        if (offset >= m_blockStart
            && offset < m_blockStart + static_cast<qpdf_offset_t>(m_block.size()))
            return true;
        m_blockStart = offset - offset % 4096;
        m_block.resize(blockSize);
        m_block.resize(
            readFully(m_fd, m_block.data(), blockSize, static_cast<std::uint64_t>(m_blockStart)));
        return offset < m_blockStart + static_cast<qpdf_offset_t>(m_block.size());
    }

    bool byteAt(qpdf_offset_t offset, char &c)
    {
        if (!load(offset))
            return false;
        c = m_block[static_cast<std::size_t>(offset - m_blockStart)];
        return true;
    }

    int m_fd;
    std::string m_name;
    qpdf_offset_t m_size;
    qpdf_offset_t m_offset = 0;
    qpdf_offset_t m_blockStart = 0;
    std::vector<char> m_block;
};

} // namespace

std::shared_ptr<InputSource> cachedReader(int fd, std::uint64_t size, std::string description)
{
    return std::make_shared<CachedInputSource>(fd, size, std::move(description));
}

} // namespace orbivane::console
