// Windows side of the rendering seam. The Windows build has neither Tesseract nor a
// renderer to hand it pictures, so no page is judged by how it looks: every page
// asked about is reported as not judged, which the tool counts as "could not be
// judged" and leaves as it is. Pages with a text layer are still judged by their text.
#include "console/scanorientation.h"

namespace orbivane::console {

std::vector<std::optional<int>> scanUprightTurns(int, const std::vector<std::size_t> &pages)
{
    return std::vector<std::optional<int>>(pages.size());
}

} // namespace orbivane::console
