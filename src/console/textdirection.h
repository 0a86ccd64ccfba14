// Which way up a page with a text layer is: the direction its glyphs run in, read
// from its content stream. Every text-showing operator is weighed by the number of
// glyphs it shows (bytes of its strings, an estimate that holds for the one-byte
// fonts of most text layers); its baseline direction is the text matrix times the
// current transformation matrix (q/Q, cm, and form XObjects with their /Matrix),
// applied to the x axis, rounded to a right angle when within 10 degrees of one.
//
// The rule, first do no harm: a page is judged only with at least 30 glyphs of which
// at least 95 % run the same way; anything else (little text, mixed or skewed text)
// is not judged. Text drawn invisibly, as an OCR layer over a scan is, counts like any
// other.
#pragma once

#include <cstddef>
#include <optional>

#include <qpdf/QPDFObjectHandle.hh>

namespace orbivane::console {

struct TextReading
{
    std::size_t glyphs = 0; // glyphs seen
    std::size_t agreeing = 0; // of them, running the dominant way
    std::optional<int> upright; // the /Rotate (0, 90, 180, 270) that shows the text
                                // upright, when the page is judged
};

// Reads `page` (a page dictionary). Damage in its content ends the reading early; what
// was read until then still counts.
TextReading readTextDirection(const QPDFObjectHandle &page);

} // namespace orbivane::console
