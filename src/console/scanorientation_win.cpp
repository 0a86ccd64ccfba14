// Windows side of the rendering seam. The Windows build has neither Tesseract nor a
// renderer to hand it pictures, so no page is judged by how it looks: every page
// asked about is reported as not judged, and the tool says why. Pages with a text
// layer are still judged by their text.
#include "console/scanorientation.h"

namespace orbivane::console {

std::vector<std::optional<int>> scanUprightTurns(int, const std::vector<ScanPage> &pages,
                                                 const ScanOptions &)
{
    return std::vector<std::optional<int>>(pages.size());
}

const char *scanReadingUnavailable()
{
    return "this build cannot read scans";
}

} // namespace orbivane::console
