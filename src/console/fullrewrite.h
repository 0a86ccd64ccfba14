// The full rewrite: the whole document written afresh by QPDFWriter into an
// AtomicOutput, keeping the input's encryption (with a key length that describes the
// key really used), object streams and PDF version.
#pragma once

#include <qpdf/QPDF.hh>

namespace orbivane::console {

class AtomicOutput;

// Writes `pdf` into `output` from its current end. A failure of the output itself
// (full disk, file-size limit) is thrown as it was raised (std::system_error); qpdf's
// own errors pass through.
void writeFullRewrite(QPDF &pdf, AtomicOutput &output);

} // namespace orbivane::console
