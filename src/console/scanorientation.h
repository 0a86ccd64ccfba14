// Which way up a page without a text layer is, judged from how it looks: the page is
// rendered in grey at 200 dpi by poppler's pdftocairo (a separate process, handed the
// open input file, never a path to interpret, writing the picture to a pipe) and Tesseract's
// orientation detection reads the picture. A page is judged only when Tesseract is confident (at
// least the confidence Tesseract's own users take as sure, 14); blank pages, photographs and
// anything that cannot be rendered are not judged.
//
// This is the tool's rendering seam; scanorientation_posix.cpp implements it.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace orbivane::console {

// For each of `pages` (numbers from 1, as poppler counts them) of the PDF open on
// `fd`: the clockwise turn (0, 90, 180, 270) that shows the page upright from the way
// it is shown now, or nullopt when it cannot be judged. Pages are read two at a time.
std::vector<std::optional<int>> scanUprightTurns(int fd, const std::vector<std::size_t> &pages);

} // namespace orbivane::console
