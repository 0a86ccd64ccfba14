#include "console/pagerotation.h"

#include <set>

#include <qpdf/QPDFObjGen.hh>

namespace orbivane::console {

int normalizedRotation(long long degrees)
{
    if (degrees % 90 != 0)
        return 0;
    // Reduce first: a hostile /Rotate near the integer limit must not overflow.
    const long long reduced = degrees % 360;
    return static_cast<int>(reduced < 0 ? reduced + 360 : reduced);
}

int effectiveRotation(QPDFObjectHandle page)
{
    std::set<QPDFObjGen> visited;
    // Direct dictionaries cannot form a cycle, so only indirect ones need the guard;
    // the depth bound is a second fence for absurdly deep direct chains.
    for (int depth = 0; page.isDictionary() && depth < 10000; ++depth) {
        if (page.isIndirect() && !visited.insert(page.getObjGen()).second)
            break;
        QPDFObjectHandle rotate = page.getKey("/Rotate");
        if (rotate.isInteger())
            return normalizedRotation(rotate.getIntValue());
        page = page.getKey("/Parent");
    }
    return 0;
}

int rotatedBy(QPDFObjectHandle page, int degrees)
{
    return normalizedRotation(static_cast<long long>(effectiveRotation(page)) + normalizedRotation(degrees));
}

} // namespace orbivane::console
