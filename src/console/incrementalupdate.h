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

#include <atomic>
#include <cstdint>
#include <functional>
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
    QPDF &pdf; // read without recovery; pages carry their new /Rotate
    const InputFile &input; // the file `pdf` was read from
    const std::vector<QPDFObjGen> &changed; // page objects whose /Rotate was changed
    bool ignoreSizeRule; // prefer the update even when it is large
    // The input's SHA-256, when the caller has it worked out already (see sha256Of);
    // empty: worked out here.
    std::function<std::string()> inputHash = {};
};

// Every update of ours records in its trailer, under a key of its own that readers
// ignore, the length and SHA-256 of the bytes it was appended to: the file can then be
// given back exactly as it was before the rotation (restore).
inline constexpr const char *updateRecordKey = "/OrbivaneRestore";

struct UpdateRecord
{
    std::uint64_t length = 0; // of the bytes in front of the update
    std::string sha256; // their SHA-256, 32 bytes
};

// SHA-256 of the first `length` bytes of `input`. With `cancel` set, gives up early
// (returning "") once it becomes true.
std::string sha256Of(const InputFile &input, std::uint64_t length,
                     const std::atomic<bool> *cancel = nullptr);

// The record in the file's last update, when that update is one of ours and nothing
// has been appended after it; otherwise nullopt, with `why` saying what is in the way.
std::optional<UpdateRecord> lastUpdateRecord(const InputFile &input, std::string &why);

// The update section to append to the input, or nullopt when the file does not allow
// an update or the size rule prefers a rewrite.
std::optional<std::string> buildIncrementalUpdate(const UpdateRequest &request);

// Writes the input followed by `section` into `output`. Write errors are thrown
// (std::system_error); the result is checked by the caller, as every output is.
void writeIncrementalUpdate(const InputFile &input, const std::string &section,
                            AtomicOutput &output);

} // namespace orbivane::console
