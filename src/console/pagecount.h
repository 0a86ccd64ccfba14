// Counting a document's pages, read as a rotation reads it: strictly, else repairing
// what qpdf can. Nothing is written.
#pragma once

#include "console/rotatejob.h"

#include <cstddef>
#include <string>

namespace orbivane::console {

// The number of pages of the PDF file at path. Throws Failure when the file cannot be
// read (missing, not a PDF, damaged beyond repair, password protected).
std::size_t countPages(const std::string &path);

// "-f <input file> pages": exit status 0 with "pages: N" in report, or 2 with the one
// line that says why not in message.
RotateResult countPagesResult(const std::string &path);

} // namespace orbivane::console
