// The check every output passes before it takes the target's name, whichever way it
// was written: it is read back from the file itself, strictly (no repair, no
// warning), with the password the input was read with (none), so a rewritten
// encryption dictionary must describe the key really used; it has the expected number of pages,
// every page carries its target rotation as an explicit /Rotate, and, where the file is
// encrypted or was written from a repaired reading, every page's content streams
// decode (a wrong key shows there, and so does a reference repaired two ways).
//
// Content that did not decode in the input cannot decode in its copy either; that is
// the input's damage, not the output's, so those pages are reported separately for
// the caller to compare with the input (contentUndecodable).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <qpdf/InputSource.hh>
#include <qpdf/QPDF.hh>

namespace orbivane::console {

struct OutputCheck
{
    std::string problem; // empty when nothing but content is wrong
    std::vector<std::size_t> undecodable; // pages (from 0) whose content does not decode

    bool passed() const { return problem.empty() && undecodable.empty(); }
};

// How an output is to be checked, beyond its pages' rotations.
struct CheckOptions
{
    // Receives the document read, so the caller decides when it is freed.
    std::shared_ptr<QPDF> *keep = nullptr;
    // Pages (none if empty) that may show their rotation by inheritance; every other
    // page carries it explicitly.
    std::vector<bool> leftAlone = {};
    // When set, the file is opened with this key instead of deriving it from the
    // (empty) password: for an update, whose encryption dictionary is the input's own,
    // byte for byte, so that deriving it again (slow by design for AES-256) could only
    // give the key the input was read with.
    std::string encryptionKey = {};
    // The output was written from a repaired reading of a damaged input, where what a
    // reference leads to may differ from one reading to the next: its content is
    // decoded as an encrypted file's is.
    bool repaired = false;
};

// Reads the PDF that `file` reads and checks it against `rotations` (every page's
// target rotation, in page order).
OutputCheck checkOutput(std::shared_ptr<InputSource> file, const std::vector<int> &rotations,
                        const CheckOptions &options = {});

// Reads the PDF that `file` reads as checkOutput does (strictly, no warning) and checks
// only that it has `pageCount` pages: for an original given back as it was, whose
// rotations are its own.
OutputCheck checkGivenBack(std::shared_ptr<InputSource> file, std::size_t pageCount);

// Which of `pages` (indices from 0) of `pdf` have content streams that do not decode.
std::vector<std::size_t> contentUndecodable(QPDF &pdf, const std::vector<std::size_t> &pages);

} // namespace orbivane::console
