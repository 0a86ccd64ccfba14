// Page rotation as a viewer sees it.
//
// A page's rotation is the first integer /Rotate met when walking from the page up
// its /Parent chain (the attribute is inheritable; the walk stops at a loop). A value
// that is not a multiple of 90 counts as 0, as viewers show it; the rest is taken
// modulo 360. Adding 90 rotates the page clockwise by 90 degrees.
#pragma once

#include <qpdf/QPDFObjectHandle.hh>

namespace orbivane::console {

// degrees normalised to 0, 90, 180 or 270; 0 for a value that is not a multiple of 90.
int normalizedRotation(long long degrees);

// The rotation a viewer applies to `page`, already normalised.
int effectiveRotation(QPDFObjectHandle page);

// The rotation `page` gets when turned by `degrees` (any multiple of 90) from its
// effective rotation.
int rotatedBy(QPDFObjectHandle page, int degrees);

} // namespace orbivane::console
