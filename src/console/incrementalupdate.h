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
    // When not 0, only the first `inputLength` bytes of `input` are the file updated (a
    // restore rebuilds the update it finds, to compare).
    std::uint64_t inputLength = 0;
    // The record as earlier versions wrote it, without the update's own length and hash.
    bool earlierRecord = false;
    // Work to do while the input's hash is still being worked out (on another thread):
    // called once the section is known to be possible, just before the hash is waited
    // for. The update is still given up after it, rarely (the size rule, with the
    // record in).
    std::function<void()> beforeHash = {};
};

// Every update of ours records in its trailer, under a key of its own that readers
// ignore, the length and SHA-256 of the bytes it was appended to: the file can then be
// given back exactly as it was before the rotation (restore). It also records the
// update's own length and SHA-256, so that a restore can tell that nothing was added
// to or changed in the update since (earlier versions wrote only the first two).
inline constexpr const char *updateRecordKey = "/OrbivaneRestore";

struct UpdateRecord
{
    std::uint64_t length = 0; // of the bytes in front of the update
    std::string sha256; // their SHA-256, 32 bytes
    // The update's own length and SHA-256 (see updateSha256Of); 0 and "" in a record
    // written by an earlier version.
    std::uint64_t updateLength = 0;
    std::string updateSha256 = {};
    // Where, in the file, the 64 hex digits of updateSha256 stand.
    std::uint64_t updateDigitsAt = 0;

    bool coversUpdate() const { return !updateSha256.empty(); }
};

// SHA-256 of the first `length` bytes of `input`. With `cancel` set, gives up early
// (returning "") once it becomes true.
std::string sha256Of(const InputFile &input, std::uint64_t length,
                     const std::atomic<bool> *cancel = nullptr);

// SHA-256 of the update the record stands in, the bytes from record.length to the
// end of the file, with the record's own update digits taken as 64 zeros (the value
// they had when the hash was taken). Reads the file block by block.
std::string updateSha256Of(const InputFile &input, const UpdateRecord &record);

// The record in the file's last cross-reference section, when it carries one of ours;
// otherwise nullopt, with `why` saying what is in the way. Only the record is read:
// whether the update is still as it was written is for the caller to check.
std::optional<UpdateRecord> lastUpdateRecord(const InputFile &input, std::string &why);

// The update section to append to the input, or nullopt when the file does not allow
// an update or the size rule prefers a rewrite.
std::optional<std::string> buildIncrementalUpdate(const UpdateRequest &request);

// Writes the input into `output`, from its start: the bytes the update goes after.
void writeUpdatedBytes(const InputFile &input, AtomicOutput &output);

// Writes the input followed by `section` into `output`; with `inputWritten`, only the
// section goes after the input writeUpdatedBytes wrote. Write errors are thrown
// (std::system_error); the result is checked by the caller, as every output is.
void writeIncrementalUpdate(const InputFile &input, const std::string &section,
                            AtomicOutput &output, bool inputWritten = false);

} // namespace orbivane::console
