// Which way up a page without a text layer is, judged from how it looks: the page is
// rendered in grey by poppler's pdftoppm (a separate process, handed the open input
// file, never a path to interpret, writing the picture into memory) and the tool's OCR
// helper, orbivane-judge beside the tool, reads the picture with Tesseract's
// orientation detection. A page is judged only when Tesseract is confident; blank
// pages, photographs and anything that cannot be rendered are not judged.
//
// Every page's judgement is bounded: the renderer and the helper each run in a process
// group of their own under an address-space limit, die with the tool, and are ended
// when rendering or reading the page takes more processor time than its limit (5
// seconds each, up to 10 for the largest pictures; waiting ends at four times that in
// any case); the resolution is chosen as scanresolution.h says, never giving more than
// maximumPicturePixels. A page over a limit is not judged.
//
// This is the tool's rendering seam: scanorientation_posix.cpp and
// scanorientation_win.cpp implement it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace orbivane::console {

struct ScanPage
{
    std::size_t number = 0; // from 1, as poppler counts pages
    // The page's media box in points, as rendered; 0 when unknown.
    double width = 0;
    double height = 0;
    // Where the page is one image filling it: the image's resolution in dots per
    // inch; 0 otherwise.
    double imageResolution = 0;
};

struct ScanOptions
{
    std::size_t workers = 0; // pages judged at once; 0: one per processor core
    std::string judge; // the OCR helper; "": orbivane-judge beside the running program
};

// For each of `pages` of the PDF open on `fd`: the clockwise turn (0, 90, 180, 270)
// that shows the page upright from the way it is shown now, or nullopt when it cannot
// be judged. The answers do not depend on how many pages are judged at once.
std::vector<std::optional<int>> scanUprightTurns(int fd, const std::vector<ScanPage> &pages,
                                                 const ScanOptions &options = {});

// Why no page could be judged by how it looks in this build, or "" when pages can be.
const char *scanReadingUnavailable();

} // namespace orbivane::console
