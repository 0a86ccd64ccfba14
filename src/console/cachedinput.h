// The reader qpdf parses through: its own position over a descriptor, with one cached
// block answering the parser's many short seeks and reads (cachedinput.cpp). The
// positioned read and the close are the input-file seam's (inputfile_posix.cpp,
// inputfile_win.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <qpdf/InputSource.hh>

namespace orbivane::console {

// Reads up to `length` bytes at `offset` into `buffer`, retrying interrupted and short
// reads; fewer bytes only at the end of the file. Throws QPDFSystemError.
std::size_t readFully(int fd, char *buffer, std::size_t length, std::uint64_t offset);

void closeDescriptor(int fd) noexcept;

// Takes ownership of `fd`, a file of `size` bytes.
std::shared_ptr<InputSource> cachedReader(int fd, std::uint64_t size, std::string description);

} // namespace orbivane::console
