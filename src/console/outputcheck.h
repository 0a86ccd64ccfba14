// The check every output passes before it takes the target's name, whichever way it
// was written: it is read back from the file itself, strictly (no repair, no
// warning), with the password the input was read with (none), so a rewritten
// encryption dictionary must describe the key really used; it has the expected number of pages,
// every page carries its target rotation as an explicit /Rotate, and, where the file is
// encrypted, every page's content streams decode (a wrong key shows there).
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
    std::string problem;                     // empty when nothing but content is wrong
    std::vector<std::size_t> undecodable;    // pages (from 0) whose content does not decode

    bool passed() const { return problem.empty() && undecodable.empty(); }
};

// Reads the PDF that `file` reads and checks it against `rotations` (every page's
// target rotation, in page order). Pages marked in `leftAlone` (none if it is empty)
// may show their rotation by inheritance; every other page carries it explicitly.
// `keep`, if set, receives the document read, so the caller decides when it is freed.
// `encryptionKey`, when set, opens the file with that key instead of deriving it from
// the (empty) password: for an update, whose encryption dictionary is the input's own,
// byte for byte, so that deriving it again (slow by design for AES-256) could only
// give the key the input was read with.
OutputCheck checkOutput(std::shared_ptr<InputSource> file, const std::vector<int> &rotations,
                        std::shared_ptr<QPDF> *keep = nullptr, const std::vector<bool> &leftAlone = {},
                        const std::string &encryptionKey = {});

// Which of `pages` (indices from 0) of `pdf` have content streams that do not decode.
std::vector<std::size_t> contentUndecodable(QPDF &pdf, const std::vector<std::size_t> &pages);

} // namespace orbivane::console
