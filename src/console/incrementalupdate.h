// Rotation written as an incremental update: the input's bytes, copied unchanged by
// the kernel, followed by one update section that holds only the page objects whose
// /Rotate changed, a cross-reference section of the same kind as the file's last one
// (table or stream) and a trailer that chains to it with /Prev and keeps /Root,
// /Info, /ID and /Encrypt.
//
// Much faster than a rewrite for large files (nothing but the page dictionaries is
// parsed or written), and it keeps the original bytes intact, which matters for
// signed files and for anyone who compares archives.
//
// It is only attempted on a file that qpdf read without recovery and whose every
// cross-reference entry points where it says; an encrypted file qualifies when the
// changed page dictionaries hold no strings (strings would need encrypting, streams
// are never among the changes).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjGen.hh>

namespace orbivane::console {

class AtomicOutput;
class InputFile;

struct UpdateRequest
{
    QPDF &pdf;                              // read without recovery; pages carry their new /Rotate
    const InputFile &input;                 // the file `pdf` was read from
    const std::vector<QPDFObjGen> &changed; // page objects whose /Rotate was changed
    bool ignoreSizeRule;                    // prefer the update even when it is large
};

// The update section to append to the input, or nullopt when the file does not allow
// an update or the size rule prefers a rewrite.
std::optional<std::string> buildIncrementalUpdate(const UpdateRequest &request);

// Writes the input followed by `section` into `output`. Write errors are thrown
// (std::system_error); the result is checked by the caller, as every output is.
void writeIncrementalUpdate(const InputFile &input, const std::string &section, AtomicOutput &output);

} // namespace orbivane::console
