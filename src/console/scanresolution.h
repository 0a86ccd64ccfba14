// The resolution a scanned page is rendered at for the OCR helper. What matters to
// Tesseract's orientation detection is the size of the characters in pixels: it reads
// letters from about 10 pixels high, and needs a few dozen of them.
//
// A page is rendered at 200 dpi, which gives the text of a letter or A4 page a readable
// size. A page that is one image of a higher resolution (a stamp or a label scanned at
// 1200 dpi or more) is rendered at up to the image's own resolution, as long as the
// picture has no more pixels than a letter page at 200 dpi: on a page that small the
// text is that small too. Where the first reading finds too few characters, one more
// picture is rendered at twice the resolution (up to four times those pixels), which
// lifts small or blurred letters over Tesseract's smallest size.
#pragma once

#include "console/scanorientation.h"

#include <optional>

namespace orbivane::console {

// The resolution of the first picture of `page`.
double firstScanResolution(const ScanPage &page);

// The resolution of a second picture of `page` after `previous` gave too few
// characters, or nullopt where no sharper picture can be had within the limits.
std::optional<double> closerScanResolution(const ScanPage &page, double previous);

// The picture's pixels at `dpi`: what the limits on time and memory are measured by.
double scanPicturePixels(const ScanPage &page, double dpi);

} // namespace orbivane::console
